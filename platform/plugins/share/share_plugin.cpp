#include "platform/plugins/share/share_plugin.h"

#include "platform/engine/engine.h"

void SharePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
