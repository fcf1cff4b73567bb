#pragma once

#include "platform/state/async_element.h"
#include "platform/state/provider.h"
#include "platform/state/ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quillory::state::detail {

// Follows what an asynchronous provider's build returns and hands its results to the element;
// specialised for each kind of source (a Stream<T>, a QCoro::Task<T>) with
//   void follow(Source source, std::shared_ptr<bool> live, AsyncElement<T>& element);
//   void cancel();  // stops following the source of the last build
template <typename Source>
class SourceFollower;

// What stream and future providers share: a build returning a `Source` of T, whose results become the
// provider's AsyncValue<T>. `Self` is the provider class that derives from it.
template <typename Self, typename T, typename Source>
class AsyncProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    using Result = Source;
    using Build = std::function<Source(Ref&)>;

    explicit AsyncProvider(Build build, ProviderOptions options = {})
        : ProviderBase(options), build_(std::move(build)) {}
    static Self autoDispose(Build build) { return Self(std::move(build), {.autoDispose = true}); }

    Override overrideWith(Build build) const {
        return Override::replace(*this, std::make_shared<const Self>(std::move(build)));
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
    class Element final : public AsyncElement<T> {
    public:
        Element(ProviderContainer& container, const ProviderBase& key, const Build& build)
            : AsyncElement<T>(container, key), build_(build) {}

    private:
        void performBuild() override {
            auto live = this->beginBuild();
            try {
                follower_.follow(build_(this->ref()), live, *this);
            } catch (...) {
                this->failBuild(std::current_exception());
            }
            this->endBuild();
        }

        void cancelWork() override {
            AsyncElement<T>::cancelWork();
            follower_.cancel();
        }

        const Build& build_;
        SourceFollower<Source> follower_;
    };

    Build build_;
};

}  // namespace quillory::state::detail
