#pragma once

#include "platform/core/stream.h"
#include "platform/state/async_element.h"
#include "platform/state/provider.h"
#include "platform/state/ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quillory::state {

// The latest event of a stream as an AsyncValue: loading until the first value, then data; an error
// keeps the last value. A rebuild (an input changed) cancels the old subscription, then listens to the
// new stream, keeping the last value while the new one loads:
//   inline const auto studentsProvider = StreamProvider<QList<Student>>([](Ref& ref) { ... });
template <typename T>
class StreamProvider : public ProviderBase {
public:
    using Value = AsyncValue<T>;
    using Result = Stream<T>;
    using Build = std::function<Stream<T>(Ref&)>;

    explicit StreamProvider(Build build, detail::ProviderOptions options = {})
        : ProviderBase(options), build_(std::move(build)) {}
    static StreamProvider autoDispose(Build build) {
        return StreamProvider(std::move(build), {.autoDispose = true});
    }

    Override overrideWith(Build build) const {
        return Override::replace(*this, std::make_shared<const StreamProvider>(std::move(build)));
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
                const Stream<T> stream = build_(this->ref());
                subscription_ = stream.listen(StreamObserver<T>{
                    [this, live](const T& value) { this->receive(live, AsyncValue<T>::data(value)); },
                    [this, live](std::exception_ptr error) {
                        this->receive(live, AsyncValue<T>::error(std::move(error)));
                    },
                    {}});
            } catch (...) {
                this->failBuild(std::current_exception());
            }
            this->endBuild();
        }

        void cancelWork() override {
            detail::AsyncElement<T>::cancelWork();
            subscription_.cancel();
        }

        const Build& build_;
        StreamSubscription subscription_;
    };

    Build build_;
};

}  // namespace quillory::state
