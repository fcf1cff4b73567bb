/*
 * Relays the two demo-data operations over the engine's database channel, turning failures into
 * CloudError through detail::toCloudError. marker() reads back the marker document's fields, and
 * replace() sends the sample documents and marker in one call. Both use the shared wire codec for
 * values.
 */
#include "platform/cloud/demo_data_client.h"

#include "platform/cloud/channel_calls.h"
#include "platform/cloud/channel_names.h"
#include "platform/cloud/wire_codec.h"

namespace quillory::cloud {

QCoro::Task<std::optional<QVariantMap>> DemoDataClient::marker() const {
    auto call = detail::callChannel(messenger_, channels::kDatabase, QStringLiteral("demoDataMarker"), {},
                                    detail::toCloudError);
    const QVariant answer = co_await call;
    const QVariantMap reply = answer.toMap();
    // A reply without "exists" reads as false, so it counts as a missing marker.
    if (!reply.value(QStringLiteral("exists")).toBool())
        co_return std::nullopt;
    co_return wire::decodeMap(reply.value(QStringLiteral("data")).toMap());
}

QCoro::Task<> DemoDataClient::replace(QList<DemoDataDocument> documents, QVariantMap marker) const {
    // Encoding happens before the call is made, so an unsupported value throws invalid-argument
    // with nothing sent.
    QVariantList wireDocuments;
    wireDocuments.reserve(documents.size());
    for (const DemoDataDocument& document : documents) {
        wireDocuments.append(QVariantMap{{QStringLiteral("path"), document.path},
                                         {QStringLiteral("data"), wire::encodeMap(document.data)}});
    }
    auto call = detail::callChannel(
        messenger_, channels::kDatabase, QStringLiteral("replaceDemoData"),
        {{QStringLiteral("documents"), wireDocuments}, {QStringLiteral("marker"), wire::encodeMap(marker)}},
        detail::toCloudError);
    co_await call;
}

}  // namespace quillory::cloud
