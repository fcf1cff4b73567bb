#include "platform/plugins/printing/printing_plugin.h"

#include "platform/engine/engine.h"

void PrintingPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
