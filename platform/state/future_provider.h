#pragma once

#include "platform/state/async_element.h"
#include "platform/state/provider.h"
#include "platform/state/ref.h"

#include <QCoroTask>

#include <exception>
#include <functional>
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

}  // namespace detail

// The result of an asynchronous computation as an AsyncValue; a rebuild ignores the earlier result and
// keeps the last value while loading again. Watch inputs before the first co_await:
//   inline const auto schoolsProvider = FutureProvider<QList<School>>(&loadSchools);
//   QCoro::Task<QList<School>> loadSchools(Ref& ref);
template <typename T>
class FutureProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    using Result = QCoro::Task<T>;
    using Build = std::function<QCoro::Task<T>(Ref&)>;

    explicit FutureProvider(Build build, detail::ProviderOptions options = {})
        : ProviderBase(options), build_(std::move(build)) {}
    static FutureProvider autoDispose(Build build) {
        return FutureProvider(std::move(build), {.autoDispose = true});
    }

    Override overrideWith(Build build) const {
        return Override::replace(*this, std::make_shared<const FutureProvider>(std::move(build)));
    }
    Override overrideWithValue(AsyncValue<T> value) const {
        return Override::replace(*this, std::make_shared<const Provider<AsyncValue<T>>>(
                                            [value = std::move(value)](Ref&) { return value; }));
    }

    std::unique_ptr<ElementBase> createElement(ProviderContainer& container,
                                               const ProviderBase& key) const override {
        return std::make_unique<Element>(container, key, build_);
    }

private:
    class Element final : public detail::AsyncElement<T> {
    public:
        Element(ProviderContainer& container, const ProviderBase& key, const Build& build)
            : detail::AsyncElement<T>(container, key), build_(build) {}

    private:
        void performBuild() override {
            auto live = this->beginBuild();
            try {
                detail::settle<T>(build_(this->ref()), live, this, this->refHandle());
            } catch (...) {
                this->failBuild(std::current_exception());
            }
            this->endBuild();
        }

        const Build& build_;
    };

    Build build_;
};

}  // namespace quillory::state
