#pragma once

#include "platform/core/stream.h"
#include "platform/engine/messenger.h"

#include <QCoroTask>
#include <QVariantMap>

#include <exception>
#include <functional>

// Plumbing shared by the cloud clients: method calls and event streams over the engine's channels.
namespace quillory::cloud::detail {

// What a channel error becomes; for a stream, none (a null pointer) when it is only a warning that the
// mapper has dealt with and the stream goes on.
using ErrorMapper = std::function<std::exception_ptr(const engine::ChannelError&)>;

std::exception_ptr toCloudError(const engine::ChannelError& error);

// Calls a method; a channel error is rethrown as what mapError makes of it.
QCoro::Task<QVariant> callChannel(engine::Messenger* messenger, QString channel, QString method,
                                  QVariantMap arguments, ErrorMapper mapError);

StreamSubscription subscribeChannel(engine::Messenger* messenger, const QString& channel,
                                    const QVariantMap& arguments, engine::StreamCallbacks callbacks);

// A cold stream over an event channel: every listen opens its own subscription.
template <typename T>
Stream<T> channelStream(engine::Messenger* messenger, QString channel, QVariantMap arguments,
                        std::function<T(const QVariant&)> decode, ErrorMapper mapError) {
    return Stream<T>([=](StreamObserver<T> observer) {
        engine::StreamCallbacks callbacks{
            .onEvent =
                [decode, observer](const QVariant& event) {
                    if (observer.onData)
                        observer.onData(decode(event));
                },
            .onError =
                [mapError, observer](const engine::ChannelError& error) {
                    std::exception_ptr failure = mapError(error);
                    if (failure && observer.onError)
                        observer.onError(std::move(failure));
                },
            .onDone = observer.onDone,
        };
        return subscribeChannel(messenger, channel, arguments, std::move(callbacks));
    });
}

}  // namespace quillory::cloud::detail
