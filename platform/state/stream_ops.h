#pragma once

#include "platform/core/stream.h"

#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace quillory::state {

// A stream that delivers `value` once, on the next turn of the event loop, and ends.
template <typename T>
Stream<T> streamOf(T value) {
    return Stream<T>([value = std::move(value)](StreamObserver<T> observer) {
        auto live = std::make_shared<bool>(true);
        QTimer::singleShot(0, [live, value, observer] {
            if (!*live)
                return;
            if (observer.onData)
                observer.onData(value);
            if (*live && observer.onDone)
                observer.onDone();
        });
        return StreamSubscription([live] { *live = false; });
    });
}

// A stream that fails once with `error`, on the next turn of the event loop.
template <typename T>
Stream<T> streamError(std::exception_ptr error) {
    return Stream<T>([error](StreamObserver<T> observer) {
        auto live = std::make_shared<bool>(true);
        QTimer::singleShot(0, [live, error, observer] {
            if (*live && observer.onError)
                observer.onError(error);
        });
        return StreamSubscription([live] { *live = false; });
    });
}

// What an error of the second stream of combineLatest does.
enum class SecondErrors { passOn, ignore };

// Listens to `first`, then `second`, and keeps the latest value of each (none at first). Whenever
// either delivers, emits `combine(latestFirst, latestSecond)` unless that gives std::nullopt. Errors of
// `first` are passed on, those of `second` as `secondErrors` says; the result never ends by itself.
// Cancelling it cancels `first`, then `second`.
template <typename A, typename B, typename F,
          typename R =
              typename std::invoke_result_t<F, const std::optional<A>&, const std::optional<B>&>::value_type>
Stream<R> combineLatest(Stream<A> first, Stream<B> second, F combine,
                        SecondErrors secondErrors = SecondErrors::passOn) {
    return Stream<R>([first, second, combine, secondErrors](StreamObserver<R> out) {
        struct Latest {
            std::optional<A> first;
            std::optional<B> second;
            bool live = true;
        };
        auto latest = std::make_shared<Latest>();
        auto deliverLatest = [latest, combine, out] {
            if (!latest->live)
                return;
            try {
                if (auto value = combine(latest->first, latest->second); value && out.onData)
                    out.onData(*value);
            } catch (...) {
                if (out.onError)
                    out.onError(std::current_exception());
            }
        };
        auto passError = [latest, out](std::exception_ptr error) {
            if (latest->live && out.onError)
                out.onError(std::move(error));
        };
        auto firstSubscription = std::make_shared<StreamSubscription>(
            first.listen(StreamObserver<A>{[latest, deliverLatest](const A& value) {
                                               latest->first = value;
                                               deliverLatest();
                                           },
                                           passError,
                                           {}}));
        auto secondSubscription = std::make_shared<StreamSubscription>(second.listen(StreamObserver<B>{
            [latest, deliverLatest](const B& value) {
                latest->second = value;
                deliverLatest();
            },
            secondErrors == SecondErrors::passOn ? std::function<void(std::exception_ptr)>(passError)
                                                 : std::function<void(std::exception_ptr)>(),
            {}}));
        return StreamSubscription([latest, firstSubscription, secondSubscription] {
            latest->live = false;
            firstSubscription->cancel();
            secondSubscription->cancel();
        });
    });
}

}  // namespace quillory::state
