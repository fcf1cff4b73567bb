#include "platform/plugins/printing/printing_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/not_implemented_channel.h"

// Registered so the channel exists; the application never calls it.
void PrintingPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::plugins::serveNotImplemented(registrar->messenger(), quillory::plugins::channels::printing,
                                           QStringLiteral("Printing"));
}
