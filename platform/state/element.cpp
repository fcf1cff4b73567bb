/*
 * Implements element bookkeeping: changes go to the owning container, teardown stops a build's
 * work and runs its disposers, and Ref reaches its element through a pointer the destructor
 * clears.
 */
#include "platform/state/element.h"

#include "platform/state/provider_container.h"
#include "platform/state/ref.h"

namespace quillory::state {

ElementBase::ElementBase(ProviderContainer& container, const ProviderBase& key)
    : container_(container), key_(key), ref_(std::make_shared<Ref>(*this)) {}

ElementBase::~ElementBase() {
    // Refs kept alive through refHandle now throw in element() instead of reaching a freed
    // element.
    ref_->element_ = nullptr;
}

void ElementBase::valueChanged(const void* previous, const void* next) {
    container_.valueChanged(*this, previous, next);
}

void ElementBase::beginChange() {
    container_.beginChange();
}

void ElementBase::endChange() {
    container_.endChange();
}

void ElementBase::teardown() {
    cancelWork();
    // Taking the list out first means a disposer that registers another does not alter the list
    // being looped over.
    for (auto& callback : std::exchange(disposers_, {}))
        callback();
    listenedByBuild_.clear();
}

ElementBase& Ref::element() const {
    if (!element_)
        throw std::logic_error("a provider's ref was used after the provider was disposed");
    return *element_;
}

void Ref::onDispose(std::function<void()> callback) {
    element().disposers_.push_back(std::move(callback));
}

void Ref::invalidate(const ProviderBase& provider) {
    element().container().invalidate(provider);
}

void Ref::invalidateSelf() {
    ElementBase& self = element();
    // A build that invalidates itself would rebuild forever.
    if (!self.building_)
        self.container().invalidate(self.key());
}

void ProviderSubscription::close() {
    // A listener whose element has gone has nothing to detach from; the handle is dropped either
    // way.
    if (listener_ && listener_->element)
        listener_->element->container().detachListener(*listener_);
    listener_.reset();
}

}  // namespace quillory::state
