#include "platform/plugins/screen_info/screen_info_plugin.h"

#include "platform/engine/engine.h"

void ScreenInfoPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
