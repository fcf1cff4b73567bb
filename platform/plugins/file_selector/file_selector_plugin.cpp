#include "platform/plugins/file_selector/file_selector_plugin.h"

#include "platform/engine/engine.h"

void FileSelectorPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
