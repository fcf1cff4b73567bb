#pragma once

#include "platform/engine/engine.h"

#include <QStringList>

namespace quillory::host {

// The registration names, in the order the plug-ins are registered.
QStringList pluginRegistrationOrder();

// Registers the nine native plug-ins with a running engine.
void registerPlugins(engine::Engine& engine);

}  // namespace quillory::host
