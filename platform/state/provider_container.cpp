/*
 * Keeps one element per provider and drives the dependency graph between them. A change enters
 * through markDirty or valueChanged inside a beginChange/endChange bracket. markDirty marks the
 * element dirty, marks everything downstream as check, and queues them in pending_. When the
 * outermost bracket closes, flush refreshes each pending element inputs-first, rebuilding only
 * those whose inputs really changed, then runs the queued listener deliveries, looping until
 * neither queue has work. Auto-dispose elements left without watchers or listeners are queued by
 * key and removed in a later event-loop turn by disposeUnused.
 */
#include "platform/state/provider_container.h"

#include "platform/state/ref.h"

#include <QScopeGuard>
#include <QtGlobal>

#include <algorithm>

namespace quillory::state {

namespace {

bool contains(const std::vector<ElementBase*>& elements, const ElementBase* element) {
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

}  // namespace

// When two overrides name the same target, the later one wins, because insert_or_assign replaces
// the earlier.
ProviderContainer::ProviderContainer(std::vector<Override> overrides) {
    for (Override& override : overrides)
        overrides_.insert_or_assign(override.target(), std::move(override));
}

ProviderContainer::~ProviderContainer() {
    // Set first so that the teardowns neither flush (endChange checks it) nor queue dispose
    // checks.
    destroying_ = true;
    // A teardown may mount other providers and so change elements_; walking a snapshot of the
    // pointers keeps the loop off the changing map.
    std::vector<ElementBase*> all;
    all.reserve(elements_.size());
    for (auto& entry : elements_)
        all.push_back(entry.second.get());
    for (ElementBase* element : all)
        element->teardown();
    // Subscriptions can outlive the container; with their element cleared, detachListener and
    // queued deliveries find nullptr and do nothing.
    for (auto& entry : elements_) {
        for (auto& listener : entry.second->listeners_)
            listener->element = nullptr;
    }
    elements_.clear();
}

ProviderSubscription ProviderContainer::listenForChanges(const ProviderBase& provider,
                                                         std::function<void()> onChange) {
    return attach(provider, std::make_shared<detail::ChangeListener>(std::move(onChange)));
}

void ProviderContainer::invalidate(const ProviderBase& provider) {
    auto found = elements_.find(&provider);
    if (found == elements_.end())
        return;
    // The bracket makes endChange flush, so the rebuild happens before this returns, unless an
    // outer change is still open.
    beginChange();
    markDirty(*found->second);
    endChange();
}

bool ProviderContainer::exists(const ProviderBase& provider) const {
    return elements_.contains(&provider);
}

ElementBase& ProviderContainer::element(const ProviderBase& provider) {
    ElementBase& element = mount(provider);
    if (element.status_ != Status::clean) {
        beginChange();
        // The guard closes the change even when refresh throws, as on a dependency cycle, so
        // changeDepth_ does not stay raised and block later flushes.
        auto end = qScopeGuard([this] { endChange(); });
        refresh(element);
    }
    // An element that is only read, never watched or listened to, would otherwise stay mounted;
    // this gives it a dispose check.
    if (provider.isAutoDispose() && element.isUnused())
        scheduleDisposeCheck(element);
    return element;
}

ElementBase& ProviderContainer::mount(const ProviderBase& provider) {
    if (auto found = elements_.find(&provider); found != elements_.end())
        return *found->second;
    // A family member falls back to an override of its whole family; either way the element is
    // stored under the member's own address, which later lookups use.
    auto override = overrides_.find(&provider);
    if (override == overrides_.end() && provider.family())
        override = overrides_.find(provider.family());
    std::unique_ptr<ElementBase> created = override != overrides_.end()
                                               ? override->second.createElement(*this, provider)
                                               : provider.createElement(*this, provider);
    return *elements_.emplace(&provider, std::move(created)).first->second;
}

ElementBase& ProviderContainer::watchFrom(ElementBase& dependent, const ProviderBase& provider) {
    // Inputs of the previous build keep their edge and are already up to date.
    ElementBase* dependency = nullptr;
    // hadEdge means the dependency's dependents_ still lists this dependent from the previous
    // build, so it must not be added there again.
    bool hadEdge = false;
    if (dependent.previousDependencies_) {
        for (ElementBase* previous : *dependent.previousDependencies_) {
            if (&previous->key_ == &provider) {
                dependency = previous;
                hadEdge = true;
                break;
            }
        }
    }
    if (!dependency)
        dependency = &element(provider);
    // Watching the same provider twice in one build adds one edge: the second call finds it
    // already in dependencies_.
    if (!contains(dependent.dependencies_, dependency)) {
        dependent.dependencies_.push_back(dependency);
        if (!hadEdge)
            dependency->dependents_.push_back(&dependent);
    }
    return *dependency;
}

ProviderSubscription ProviderContainer::attach(const ProviderBase& provider,
                                               std::shared_ptr<detail::Listener> listener) {
    ElementBase& target = element(provider);
    listener->element = &target;
    target.listeners_.push_back(listener);
    return ProviderSubscription(std::move(listener));
}

void ProviderContainer::detachListener(detail::Listener& listener) {
    // Clearing the pointer first makes a second detach, or one after the container cleared it, a
    // no-op.
    ElementBase* element = std::exchange(listener.element, nullptr);
    if (!element)
        return;
    std::erase_if(element->listeners_, [&](const auto& entry) { return entry.get() == &listener; });
    if (element->key_.isAutoDispose() && element->isUnused())
        scheduleDisposeCheck(*element);
}

// Brings an element up to date: its inputs first, then a rebuild if one of them changed.
void ProviderContainer::refresh(ElementBase& element) {
    if (element.status_ == Status::clean)
        return;
    // Reaching an element again while its own build runs means the graph has a cycle.
    if (element.building_)
        throw std::logic_error("a provider depends on itself");
    for (std::size_t i = 0; i < element.dependencies_.size(); ++i)
        refresh(*element.dependencies_[i]);
    // Example: B watches A, C watches B; A changes, so A is dirty and B and C are check.
    // Refreshing C refreshes B, which rebuilds A; if A reports a change, valueChanged turns B
    // dirty and B rebuilds. If B then reports no change, C is still check here and becomes clean
    // without a rebuild.
    if (element.status_ == Status::check) {
        element.status_ = Status::clean;
    } else {
        rebuild(element);
    }
}

void ProviderContainer::rebuild(ElementBase& element) {
    element.teardown();
    // The old inputs move into a local so the build records its inputs afresh; watchFrom reaches
    // the old ones through previousDependencies_, which must not outlive this call.
    std::vector<ElementBase*> previous;
    previous.swap(element.dependencies_);
    element.previousDependencies_ = &previous;
    element.building_ = true;
    element.changedWhileBuilding_ = false;
    element.performBuild();
    element.building_ = false;
    element.previousDependencies_ = nullptr;
    // Inputs the new build no longer watched lose their edge, which may queue an auto-dispose
    // input for disposal.
    for (ElementBase* dependency : previous) {
        if (!contains(element.dependencies_, dependency))
            dropEdge(element, *dependency);
    }
    // Clean is set before the re-mark so markDirty sees a clean element, queues it again in
    // pending_ and marks its dependents; flush then rebuilds it with the newer input.
    element.status_ = Status::clean;
    if (element.changedWhileBuilding_)
        markDirty(element);
}

void ProviderContainer::markDirty(ElementBase& element) {
    if (element.building_) {
        element.changedWhileBuilding_ = true;
        return;
    }
    if (element.status_ == Status::dirty)
        return;
    // From check to dirty needs no queuing: a check element is already in pending_ and its
    // dependents are already marked.
    const bool wasClean = element.status_ == Status::clean;
    element.status_ = Status::dirty;
    if (wasClean) {
        pending_.push_back(&element);
        markDependentsToCheck(element);
    }
}

// Everything downstream may have to rebuild; whether it does is decided when its inputs are known.
void ProviderContainer::markDependentsToCheck(ElementBase& root) {
    std::vector<ElementBase*> stack(root.dependents_.begin(), root.dependents_.end());
    while (!stack.empty()) {
        ElementBase* element = stack.back();
        stack.pop_back();
        if (element->building_) {
            element->changedWhileBuilding_ = true;
            continue;
        }
        // Elements that are not clean are already queued with their downstream marked, so skipping
        // them also ends the walk on diamonds and repeat visits.
        if (element->status_ != Status::clean)
            continue;
        element->status_ = Status::check;
        pending_.push_back(element);
        stack.insert(stack.end(), element->dependents_.begin(), element->dependents_.end());
    }
}

void ProviderContainer::valueChanged(ElementBase& element, const void* previous, const void* next) {
    // Direct dependents become dirty and must rebuild; those further down are only checked.
    for (ElementBase* dependent : element.dependents_)
        markDirty(*dependent);
    for (const auto& listener : element.listeners_) {
        // An empty delivery queues nothing; a listener detached before the flush has its element
        // cleared and is skipped when the delivery runs.
        if (auto run = listener->delivery(previous, next)) {
            deliveries_.push_back([listener, run = std::move(run)] {
                if (listener->element)
                    run();
            });
        }
    }
}

void ProviderContainer::endChange() {
    // Only the outermost endChange flushes. flush opens nested changes through element(), and
    // flushing_ stops those from flushing again; the running loop picks up their work.
    if (--changeDepth_ == 0 && !flushing_ && !destroying_)
        flush();
}

void ProviderContainer::flush() {
    flushing_ = true;
    auto done = qScopeGuard([this] { flushing_ = false; });
    while (!pending_.empty() || !deliveries_.empty()) {
        // Indexing rather than iterators, because refresh can append to pending_ (a rebuild
        // re-marking itself) and the vector may reallocate.
        for (std::size_t i = 0; i < pending_.size(); ++i)
            refresh(*pending_[i]);
        pending_.clear();
        // Deliveries move out first; those they cause land in a fresh deliveries_ and run in the
        // next pass, after pending_ is refreshed again.
        for (auto& deliver : std::exchange(deliveries_, {})) {
            // A failing listener must not stop the others or leave the graph half updated.
            try {
                deliver();
            } catch (const std::exception& error) {
                qCritical("A provider listener failed: %s", error.what());
            } catch (...) {
                qCritical("A provider listener failed");
            }
        }
    }
}

void ProviderContainer::scheduleDisposeCheck(ElementBase& element) {
    // disposeScheduled_ keeps one entry per element and disposePosted_ one queued call for all of
    // them; the key is stored because the element may be gone when the call runs.
    if (destroying_ || element.disposeScheduled_)
        return;
    element.disposeScheduled_ = true;
    disposeCandidates_.push_back(&element.key_);
    if (disposePosted_)
        return;
    disposePosted_ = true;
    QMetaObject::invokeMethod(
        &disposeContext_, [this] { disposeUnused(); }, Qt::QueuedConnection);
}

void ProviderContainer::disposeUnused() {
    // While a change or a flush is running, the whole check moves to a later event-loop turn.
    if (flushing_ || changeDepth_ > 0) {
        QMetaObject::invokeMethod(
            &disposeContext_, [this] { disposeUnused(); }, Qt::QueuedConnection);
        return;
    }
    // The bracket gathers whatever the teardowns change into one flush at the end.
    beginChange();
    while (!disposeCandidates_.empty()) {
        const ProviderBase* key = disposeCandidates_.back();
        disposeCandidates_.pop_back();
        auto found = elements_.find(key);
        if (found == elements_.end())
            continue;
        ElementBase& element = *found->second;
        element.disposeScheduled_ = false;
        // It may have gained a watcher or listener since it was queued.
        if (!key->isAutoDispose() || !element.isUnused())
            continue;
        element.teardown();
        // Dropping edges can queue inputs here too; disposePosted_ is still true, so this same
        // loop disposes them. Example: C watches B, B watches A, all auto-dispose: one call
        // removes C, then B, then A.
        for (ElementBase* dependency : element.dependencies_)
            dropEdge(element, *dependency);
        // A pending_ entry would otherwise point at the freed element in the next flush.
        std::erase(pending_, &element);
        elements_.erase(key);  // by key: the teardown may have mounted other providers
    }
    disposePosted_ = false;
    endChange();
}

void ProviderContainer::dropEdge(ElementBase& dependent, ElementBase& dependency) {
    auto& dependents = dependency.dependents_;
    // Swap-and-pop removes in constant time; the order of dependents_ is not kept.
    if (auto found = std::find(dependents.begin(), dependents.end(), &dependent); found != dependents.end()) {
        *found = dependents.back();
        dependents.pop_back();
    }
    if (dependency.key_.isAutoDispose() && dependency.isUnused())
        scheduleDisposeCheck(dependency);
}

}  // namespace quillory::state
