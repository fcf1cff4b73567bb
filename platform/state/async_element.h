#pragma once

#include "platform/state/async_value.h"
#include "platform/state/element.h"

#include <exception>
#include <memory>
#include <utility>

namespace quillory::state::detail {

// An element whose value arrives later (from a stream or a future). Each build starts as loading with
// the previous value kept as a stale one; results of an earlier build are ignored once a new build starts.
template <typename T>
class AsyncElement : public ValueElement<AsyncValue<T>> {
public:
    using ValueElement<AsyncValue<T>>::ValueElement;

    // A result of the build that `live` belongs to (a value or an error keeping the previous value).
    void receive(const std::shared_ptr<bool>& live, AsyncValue<T> next) {
        if (!*live)
            return;
        if (this->isBuilding()) {
            building_ = next.withPrevious(building_);
        } else {
            this->publish(next.withPrevious(this->current().value_or(AsyncValue<T>())));
        }
    }

protected:
    // Starts a build; returns the token that its results must carry.
    std::shared_ptr<bool> beginBuild() {
        building_ = AsyncValue<T>::loadingAfter(this->current().value_or(AsyncValue<T>()));
        live_ = std::make_shared<bool>(true);
        return live_;
    }
    void failBuild(std::exception_ptr error) { receive(live_, AsyncValue<T>::error(std::move(error))); }
    void endBuild() { this->setValue(std::move(building_)); }

    void cancelWork() override {
        if (live_)
            *live_ = false;
    }

private:
    AsyncValue<T> building_;  // the value of the build under way
    std::shared_ptr<bool> live_;
};

}  // namespace quillory::state::detail
