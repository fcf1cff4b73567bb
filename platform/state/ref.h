#pragma once

#include "platform/state/provider_container.h"

#include <functional>
#include <optional>
#include <utility>

namespace quillory::state {

// A provider's way into the container while it builds: watch inputs, read, listen, clean up.
// Only valid for its provider's life; using it after disposal throws std::logic_error.
class Ref {
public:
    explicit Ref(ElementBase& element) : element_(&element) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // The provider's value; this provider rebuilds whenever it changes.
    template <ValueProvider P>
    typename P::Value watch(const P& provider) {
        ElementBase& self = element();
        return static_cast<ValueElement<typename P::Value>&>(self.container().watchFrom(self, provider))
            .get();
    }
    // The provider's current value, without depending on it.
    template <ValueProvider P>
    typename P::Value read(const P& provider) {
        return element().container().read(provider);
    }
    template <typename Controller>
    Controller& read(const NotifierOf<Controller>& notifier) {
        return element().container().read(notifier);
    }
    // Calls `onChange(previous, next)` on every change of the provider, until this provider rebuilds
    // or is disposed; does not make this provider rebuild.
    template <ValueProvider P, typename F>
    void listen(const P& provider, F&& onChange) {
        ElementBase& self = element();
        self.listenedByBuild_.push_back(self.container().listen(provider, std::forward<F>(onChange)));
    }

    // Runs before the next rebuild and when the provider is disposed.
    void onDispose(std::function<void()> callback);
    void invalidate(const ProviderBase& provider);
    void invalidateSelf();
    bool mounted() const { return element_ != nullptr; }
    // For helpers shared with widgets, which take the container (a Consumer has one too).
    ProviderContainer& container() const { return element().container(); }

private:
    friend class ElementBase;
    ElementBase& element() const;

    ElementBase* element_;
};

}  // namespace quillory::state
