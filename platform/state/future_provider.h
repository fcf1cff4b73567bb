#pragma once

#include "platform/state/async_provider.h"

#include <QCoroTask>

#include <exception>
#include <memory>
#include <utility>

namespace quillory::state {

namespace detail {

// Waits for a build's task; `keepRef` keeps the Ref that the task may still use alive (a disposed
// provider's Ref fails clearly instead of dangling).
template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<bool> live, AsyncElement<T>* element,
                     [[maybe_unused]] std::shared_ptr<Ref> keepRef) {
    AsyncValue<T> outcome;
    try {
        T value = co_await task;
        outcome = AsyncValue<T>::data(std::move(value));
    } catch (...) {
        outcome = AsyncValue<T>::error(std::current_exception());
    }
    // `live` is false once the element rebuilt or went away; `element` is not touched then.
    if (*live)
        element->receive(live, std::move(outcome));
}

template <typename T>
class SourceFollower<QCoro::Task<T>> {
public:
    void follow(QCoro::Task<T> task, std::shared_ptr<bool> live, AsyncElement<T>& element) {
        settle<T>(std::move(task), std::move(live), &element, element.refHandle());
    }
    // A result that comes late is dropped by its build's token.
    void cancel() {}
};

}  // namespace detail

// The result of an asynchronous computation as an AsyncValue; a rebuild ignores the earlier result and
// keeps the last value while loading again. Watch inputs before the first co_await:
//   const FutureProvider<QList<School>> schoolsProvider(&loadSchools);
//   QCoro::Task<QList<School>> loadSchools(Ref& ref);
template <typename T>
class FutureProvider : public detail::AsyncProvider<FutureProvider<T>, T, QCoro::Task<T>> {
public:
    using detail::AsyncProvider<FutureProvider<T>, T, QCoro::Task<T>>::AsyncProvider;
};

}  // namespace quillory::state
