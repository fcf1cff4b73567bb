#pragma once

#include "platform/state/provider_base.h"
#include "platform/state/subscription.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quillory::state {

// The state of one provider in one container, and its place in the dependency graph.
class ElementBase {
public:
    ElementBase(ProviderContainer& container, const ProviderBase& key);
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;
    virtual ~ElementBase();

    const ProviderBase& key() const { return key_; }
    ProviderContainer& container() const { return container_; }
    Ref& ref() { return *ref_; }
    // Keeps the Ref usable (and failing clearly once disposed) for work that outlives a build.
    std::shared_ptr<Ref> refHandle() const { return ref_; }

protected:
    // Computes the state from the definition; errors of the definition become the state.
    virtual void performBuild() = 0;
    // Stops what the last build started (a stream subscription, a pending future).
    virtual void cancelWork() {}

    // Records a change of the value: dependents rebuild, listeners hear of it once all is up to date.
    void valueChanged(const void* previous, const void* next);
    // Brackets a change made outside a build (a stream event, a new state): everything that depends
    // on it is brought up to date when the outermost change ends.
    void beginChange();
    void endChange();
    bool isBuilding() const { return building_; }

private:
    friend class ProviderContainer;
    friend class Ref;
    enum class Status { clean, check, dirty };

    void teardown();
    bool isUnused() const { return dependents_.empty() && listeners_.empty(); }

    ProviderContainer& container_;
    const ProviderBase& key_;
    std::shared_ptr<Ref> ref_;
    std::vector<ElementBase*> dependencies_;  // watched by the last build, in order
    std::vector<ElementBase*> dependents_;    // elements whose last build watched this one
    const std::vector<ElementBase*>* previousDependencies_ = nullptr;  // while rebuilding
    std::vector<std::shared_ptr<detail::Listener>> listeners_;
    std::vector<std::function<void()>> disposers_;       // ref.onDispose of the last build
    std::vector<ProviderSubscription> listenedByBuild_;  // ref.listen of the last build
    Status status_ = Status::dirty;
    bool building_ = false;
    bool changedWhileBuilding_ = false;
    bool disposeScheduled_ = false;
};

// An element whose state is a value of type V (or the error its build failed with).
template <typename V>
class ValueElement : public ElementBase {
public:
    using ElementBase::ElementBase;

    // The value; rethrows the error the build failed with.
    const V& get() const {
        if (error_)
            std::rethrow_exception(error_);
        if (!value_)
            throw std::logic_error("provider read before it was built");
        return *value_;
    }
    const std::optional<V>& current() const { return value_; }

protected:
    // A value equal to the current one changes nothing and notifies no one.
    void setValue(V next) {
        if constexpr (std::equality_comparable<V>) {
            if (!error_ && value_ && *value_ == next)
                return;
        }
        std::optional<V> previous = std::exchange(value_, std::move(next));
        error_ = nullptr;
        valueChanged(&previous, &*value_);
    }
    void setError(std::exception_ptr error) {
        error_ = std::move(error);
        valueChanged(&value_, nullptr);
    }
    // A new value: during a build it is the build's value; otherwise everything that depends on it is
    // brought up to date at once.
    void publish(V next) {
        if (isBuilding()) {
            setValue(std::move(next));
            return;
        }
        beginChange();
        setValue(std::move(next));
        endChange();
    }

private:
    std::optional<V> value_;  // kept through an error, as the previous value of the next change
    std::exception_ptr error_;
};

}  // namespace quillory::state
