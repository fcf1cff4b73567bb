#include "platform/plugins/share/share_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/not_implemented_channel.h"

// Registered so the channel exists; the application never calls it.
void SharePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::plugins::serveNotImplemented(registrar->messenger(), quillory::plugins::channels::share,
                                           QStringLiteral("Sharing"));
}
