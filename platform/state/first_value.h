#pragma once

#include "platform/core/stream.h"
#include "platform/state/async_value.h"
#include "platform/state/provider_container.h"

#include <QCoreApplication>
#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quillory::state {

// Thrown by firstValue when a stream ends before it delivered anything.
class StreamEndedError : public std::runtime_error {
public:
    StreamEndedError() : std::runtime_error("the stream ended before its first value") {}
};

namespace detail {

// The first outcome of a source and the coroutine waiting for it. The waiter resumes on a later turn
// of the event loop, never inside the source's delivery (a provider's update, a stream's listener).
template <typename T>
class FirstOutcome : public std::enable_shared_from_this<FirstOutcome<T>> {
public:
    void settle(std::optional<T> value, std::exception_ptr error) {
        if (settled_)
            return;
        settled_ = true;
        value_ = std::move(value);
        error_ = std::move(error);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self = this->shared_from_this()] { self->finish(); },
            Qt::QueuedConnection);
    }
    // Stops the source once the outcome is known (also when it was known while listening began).
    void stopWith(std::function<void()> stop) { stop_ = std::move(stop); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { waiter_ = waiter; }
    T await_resume() {
        if (error_)
            std::rethrow_exception(error_);
        return std::move(*value_);
    }

private:
    void finish() {
        if (auto stop = std::exchange(stop_, nullptr))
            stop();
        if (auto waiter = std::exchange(waiter_, nullptr))
            waiter.resume();
    }

    bool settled_ = false;
    std::optional<T> value_;
    std::exception_ptr error_;
    std::function<void()> stop_;
    std::coroutine_handle<> waiter_;
};

// Awaits a shared outcome: QCoro's task takes an awaiter by value, so the coroutine waits on a small
// handle to the outcome rather than on the outcome itself.
template <typename T>
struct FirstOutcomeAwaiter {
    std::shared_ptr<FirstOutcome<T>> outcome;
    bool await_ready() const noexcept { return outcome->await_ready(); }
    void await_suspend(std::coroutine_handle<> waiter) { outcome->await_suspend(waiter); }
    T await_resume() { return outcome->await_resume(); }
};

}  // namespace detail

// The first value of a stream (a document's or a query's snapshots, say); throws its first error, or
// StreamEndedError when it ends without a value. Stops listening once it has the outcome, and resumes
// the caller on a later turn of the event loop.
//   auto first = firstValue(doc.snapshots());
//   const DocumentSnapshot snapshot = co_await first;
template <typename T>
QCoro::Task<T> firstValue(Stream<T> stream) {
    auto outcome = std::make_shared<detail::FirstOutcome<T>>();
    std::weak_ptr<detail::FirstOutcome<T>> weak = outcome;
    auto subscription = std::make_shared<StreamSubscription>(stream.listen(
        StreamObserver<T>{[weak](const T& value) {
                              if (auto waiting = weak.lock())
                                  waiting->settle(value, nullptr);
                          },
                          [weak](std::exception_ptr error) {
                              if (auto waiting = weak.lock())
                                  waiting->settle(std::nullopt, std::move(error));
                          },
                          [weak] {
                              if (auto waiting = weak.lock())
                                  waiting->settle(std::nullopt, std::make_exception_ptr(StreamEndedError()));
                          }}));
    outcome->stopWith([subscription] { subscription->cancel(); });
    detail::FirstOutcomeAwaiter<T> awaiter{outcome};
    co_return co_await awaiter;
}

// The first value of an asynchronous provider (a stream or future provider, or a provider of an
// AsyncValue) that belongs to its current inputs: a stale value kept from earlier inputs does not count.
// Throws the error of its build or of its current inputs. Keeps the provider alive while waiting; the
// container must outlive the wait.
//   auto first = firstValue(container, currentMonthAttendanceProvider);
//   const AttendanceMonth month = co_await first;
template <ValueProvider P, typename T = typename P::Value::ValueType>
QCoro::Task<T> firstValue(ProviderContainer& container, const P& provider) {
    auto outcome = std::make_shared<detail::FirstOutcome<T>>();
    auto take = [&container, &provider, weak = std::weak_ptr(outcome)] {
        auto waiting = weak.lock();
        if (!waiting)
            return;
        try {
            const AsyncValue<T> state = container.read(provider);
            if (state.hasError())
                waiting->settle(std::nullopt, state.error());
            else if (state.kind() == AsyncValue<T>::Kind::data)
                waiting->settle(*state.value(), nullptr);
        } catch (...) {
            waiting->settle(std::nullopt, std::current_exception());
        }
    };
    auto subscription = std::make_shared<ProviderSubscription>(container.listenForChanges(provider, take));
    take();
    outcome->stopWith([subscription] { subscription->close(); });
    detail::FirstOutcomeAwaiter<T> awaiter{outcome};
    co_return co_await awaiter;
}

}  // namespace quillory::state
