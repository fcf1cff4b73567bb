/*
 * Turns engine channel calls and subscriptions into coroutine tasks and cancellable stream
 * subscriptions for the cloud clients, translating channel errors on the way.
 */
#include "platform/cloud/channel_calls.h"

#include "platform/cloud/values.h"

namespace quillory::cloud::detail {

std::exception_ptr toCloudError(const engine::ChannelError& error) {
    return std::make_exception_ptr(CloudError(error.code(), error.message()));
}

QCoro::Task<QVariant> callChannel(engine::Messenger* messenger, QString channel, QString method,
                                  QVariantMap arguments, ErrorMapper mapError) {
    // Only ChannelError is mapped; any other exception leaves the coroutine unchanged.
    std::exception_ptr failure;
    try {
        auto call = messenger->invoke(channel, method, arguments);
        QVariant result = co_await call;
        co_return result;
    } catch (const engine::ChannelError& error) {
        failure = mapError(error);
    }
    std::rethrow_exception(failure);
}

StreamSubscription subscribeChannel(engine::Messenger* messenger, const QString& channel,
                                    const QVariantMap& arguments, engine::StreamCallbacks callbacks) {
    // The subscription is shared so the copyable cancel callback can own it and cancel it later.
    auto subscription = std::make_shared<engine::Subscription>(
        messenger->subscribe(channel, arguments, std::move(callbacks)));
    return StreamSubscription([subscription] { subscription->cancel(); });
}

}  // namespace quillory::cloud::detail
