#pragma once

#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"

#include <QObject>

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillory::state {

// A widget's view of the providers it shows. When watched providers change, `refresh` runs once,
// on a later turn of the event loop, however many changed. Owned by the widget (a child object), so it
// stops watching when the widget goes.
//
//   consumer_ = new Consumer(this, [this] { refresh(); });
//   void Screen::refresh() { const auto students = consumer_->watch(studentsProvider); ... }
//
// A provider stays watched while each refresh watches it again: one that a refresh did not watch
// is let go (an old family member, say).
class Consumer : public QObject {
public:
    Consumer(QObject* owner, std::function<void()> refresh);
    Consumer(QObject* owner, ProviderContainer& container, std::function<void()> refresh);

    template <ValueProvider P>
    typename P::Value watch(const P& provider) {
        keepWatching(provider);
        return container_.read(provider);
    }
    template <ValueProvider P>
    typename P::Value read(const P& provider) {
        return container_.read(provider);
    }
    template <typename Controller>
    Controller& read(const NotifierOf<Controller>& notifier) {
        return container_.read(notifier);
    }
    // Calls `onChange(previous, next)` on every change, for the consumer's life.
    template <ValueProvider P, typename F>
    void listen(const P& provider, F&& onChange) {
        listened_.push_back(container_.listen(provider, std::forward<F>(onChange)));
    }

    ProviderContainer& container() const { return container_; }

private:
    struct Watch {
        ProviderSubscription subscription;
        bool watchedByLastRefresh = true;
    };

    void keepWatching(const ProviderBase& provider);
    void scheduleRefresh();
    void runRefresh();

    ProviderContainer& container_;
    std::function<void()> refresh_;
    std::unordered_map<const ProviderBase*, Watch> watches_;
    std::vector<ProviderSubscription> listened_;
    bool refreshPosted_ = false;
};

}  // namespace quillory::state
