#pragma once

#include "platform/state/element.h"
#include "platform/state/provider_base.h"
#include "platform/state/subscription.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quillory::state {

// Holds the state of every provider used through it. A provider is built on first use and rebuilt when
// something it watches changes: each dependent once per change, after all its inputs are up to date.
// Listeners hear of changes once the whole graph is up to date. Auto-dispose providers go after the
// event-loop turn in which their last watcher or listener went.
class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;
    ~ProviderContainer();

    template <ValueProvider P>
    typename P::Value read(const P& provider) {
        return valueElement<typename P::Value>(provider).get();
    }
    template <typename Controller>
    Controller& read(const NotifierOf<Controller>& notifier) {
        return notifier.from(element(notifier.provider()));
    }

    // Calls `onChange` with the previous and the new value after every change of the provider's value
    // (not when its build fails); keeps the provider alive while the subscription lasts.
    template <ValueProvider P, typename F>
    ProviderSubscription listen(const P& provider, F&& onChange) {
        using V = typename P::Value;
        return attach(provider, std::make_shared<detail::ValueListener<V>>(
                                    typename detail::ValueListener<V>::OnChange(std::forward<F>(onChange))));
    }
    // Calls `onChange` after every change of the provider, failures included.
    ProviderSubscription listenForChanges(const ProviderBase& provider, std::function<void()> onChange);

    // Rebuilds the provider now if it exists.
    void invalidate(const ProviderBase& provider);
    bool exists(const ProviderBase& provider) const;

private:
    friend class ElementBase;
    friend class Ref;
    friend class ProviderSubscription;
    using Status = ElementBase::Status;

    ElementBase& element(const ProviderBase& provider);
    template <typename V>
    ValueElement<V>& valueElement(const ProviderBase& provider) {
        return static_cast<ValueElement<V>&>(element(provider));
    }
    ElementBase& mount(const ProviderBase& provider);
    ElementBase& watchFrom(ElementBase& dependent, const ProviderBase& provider);
    ProviderSubscription attach(const ProviderBase& provider, std::shared_ptr<detail::Listener> listener);
    void detachListener(detail::Listener& listener);

    void refresh(ElementBase& element);
    void rebuild(ElementBase& element);
    void markDirty(ElementBase& element);
    void markDependentsToCheck(ElementBase& element);
    void valueChanged(ElementBase& element, const void* previous, const void* next);
    void beginChange() { ++changeDepth_; }
    void endChange();
    void flush();

    void scheduleDisposeCheck(ElementBase& element);
    void disposeUnused();
    void dropEdge(ElementBase& dependent, ElementBase& dependency);

    std::unordered_map<const void*, Override> overrides_;
    std::unordered_map<const ProviderBase*, std::unique_ptr<ElementBase>> elements_;
    std::vector<ElementBase*> pending_;  // marked for a check or a rebuild, in marking order
    std::vector<std::function<void()>> deliveries_;
    std::vector<const ProviderBase*> disposeCandidates_;
    QObject disposeContext_;  // queued dispose checks end with the container
    int changeDepth_ = 0;
    bool flushing_ = false;
    bool disposePosted_ = false;
    bool destroying_ = false;
};

}  // namespace quillory::state
