#include "platform/cloud_native/cloud_channels.h"

#include "platform/cloud/channel_names.h"
#include "platform/engine/messenger.h"

namespace quillory::cloud_native {

void registerCoreChannel(engine::Messenger& messenger, CloudServices&) {
    // The store is open before any channel is registered; start-up has nothing more to do.
    messenger.setMethodHandler(cloud::channels::kCore,
                               [](const QString& method, const QVariant&, const engine::MethodReply& reply) {
                                   if (method == QLatin1String("initialize")) {
                                       reply.success();
                                   } else {
                                       reply.notImplemented();
                                   }
                               });
}

void registerCloudChannels(engine::Messenger& messenger, CloudServices& services) {
    registerCoreChannel(messenger, services);
    registerDatabaseChannels(messenger, services);
    registerAuthChannels(messenger, services);
}

}  // namespace quillory::cloud_native
