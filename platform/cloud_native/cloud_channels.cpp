/*
 * Registers the core channel, whose only method is "initialize", and connects every cloud channel
 * to the services. When the store was refused, the core channel instead answers "initialize" with
 * an error that names the reason and the file, so start-up fails on the client with that detail.
 */
#include "platform/cloud_native/cloud_channels.h"

#include "platform/cloud/channel_names.h"
#include "platform/cloud_native/sqlite_database.h"
#include "platform/engine/messenger.h"

namespace quillory::cloud_native {
namespace {

// The service's error code and the reason's name on the wire.
std::pair<QString, QString> wireNamesOf(StoreRefused::Reason reason) {
    // A damaged store and a lost store both report "data-loss" and differ only in the reason. A
    // store in use reports "unavailable", so the client can tell it apart from lost data.
    switch (reason) {
        case StoreRefused::Reason::Damaged:
            return {QStringLiteral("data-loss"), QStringLiteral("damaged")};
        case StoreRefused::Reason::Lost:
            return {QStringLiteral("data-loss"), QStringLiteral("lost")};
        case StoreRefused::Reason::InUse:
            return {QStringLiteral("unavailable"), QStringLiteral("in-use")};
        case StoreRefused::Reason::Unusable:
            // Unusable falls through to the return after the switch, which also handles any value
            // outside the listed cases and gives "internal".
            break;
    }
    return {QStringLiteral("internal"), QStringLiteral("unusable")};
}

}  // namespace

void registerCoreChannel(engine::Messenger& messenger, CloudServices&) {
    // The store is open before any channel is registered; start-up has nothing more to do.
    messenger.setMethodHandler(cloud::channels::kCore,
                               [](const QString& method, const QVariant&, const engine::MethodReply& reply) {
                                   // Any other method name gets a notImplemented reply.
                                   if (method == QLatin1String("initialize")) {
                                       reply.success();
                                   } else {
                                       reply.notImplemented();
                                   }
                               });
}

void registerRefusedCoreChannel(engine::Messenger& messenger, const StoreRefused& refusal) {
    // For example, a store in use gives code "unavailable" and reason "in-use".
    const auto [code, reason] = wireNamesOf(refusal.reason());
    const QString message = QString::fromUtf8(refusal.what());
    const QVariantMap details{{QStringLiteral("reason"), reason},
                              {QStringLiteral("file"), refusal.filePath()}};
    messenger.setMethodHandler(
        cloud::channels::kCore,
        [code, message, details](const QString& method, const QVariant&, const engine::MethodReply& reply) {
            if (method == QLatin1String("initialize")) {
                reply.error(code, message, details);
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
