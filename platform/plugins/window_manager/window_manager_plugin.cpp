#include "platform/plugins/window_manager/window_manager_plugin.h"

#include "platform/engine/engine.h"

void WindowManagerPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
