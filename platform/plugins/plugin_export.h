#pragma once

#include <QtGlobal>

namespace quillory::engine {
class PluginRegistrar;
}

// Each plug-in library exports one registration function with C linkage.
#define QUILLORY_PLUGIN_EXPORT extern "C" Q_DECL_EXPORT
