/*
 * Holds cold streams and the move-only handle that ends one listening. listen() runs the stored
 * start function with the observer and returns whatever subscription it makes. map() wraps that
 * start function so that each value passes through a transform before it reaches the outer
 * observer, while errors and completion pass through unchanged.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace quillory {

// Ends a stream subscription when cancelled or destroyed; cancelling twice is harmless.
class StreamSubscription {
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    StreamSubscription(StreamSubscription&& other) noexcept
        : cancel_(std::exchange(other.cancel_, nullptr)) {}
    StreamSubscription& operator=(StreamSubscription&& other) noexcept {
        if (this != &other) {
            // The subscription this one held ends before it takes the other's, so assigning over a
            // live handle never leaves its stream running.
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    StreamSubscription(const StreamSubscription&) = delete;
    StreamSubscription& operator=(const StreamSubscription&) = delete;
    ~StreamSubscription() { cancel(); }

    void cancel() {
        // Cleared before it runs, so a second call, or a cancel reached again from inside stop(),
        // finds nothing to run.
        if (auto stop = std::exchange(cancel_, nullptr))
            stop();
    }
    bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <typename T>
struct StreamObserver {
    std::function<void(const T&)> onData;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onDone;
};

// A cold stream of values: every listen() starts its own subscription (a live query, a sign-in
// state, ...). Values and errors arrive on the thread that listened, from its event loop.
template <typename T>
class Stream {
public:
    using value_type = T;
    using Start = std::function<StreamSubscription(StreamObserver<T>)>;

    Stream() = default;
    explicit Stream(Start start) : start_(std::move(start)) {}

    StreamSubscription listen(StreamObserver<T> observer) const {
        // A default-made stream never emits and gives an inactive subscription.
        if (!start_)
            return {};
        return start_(std::move(observer));
    }

    template <typename F, typename U = std::invoke_result_t<F, const T&>>
    Stream<U> map(F transform) const {
        auto start = start_;
        return Stream<U>([start, transform](StreamObserver<U> out) -> StreamSubscription {
            if (!start)
                return {};
            return start(
                StreamObserver<T>{[onData = out.onData, onError = out.onError, transform](const T& value) {
                                      // Both the transform and the downstream onData are inside
                                      // the try: anything either throws becomes an onError call
                                      // with that exception instead of escaping the source's
                                      // delivery.
                                      try {
                                          if (onData)
                                              onData(transform(value));
                                      } catch (...) {
                                          if (onError)
                                              onError(std::current_exception());
                                      }
                                  },
                                  out.onError, out.onDone});
        });
    }

private:
    Start start_;
};

}  // namespace quillory
