/*
 * Tracks what a widget watches: each provider gets one change listener, any change queues a single
 * refresh, and each refresh first marks every watch unseen, then drops those the widget's refresh
 * did not watch again.
 */
#include "platform/state/consumer.h"

#include <QScopeGuard>

namespace quillory::state {

Consumer::Consumer(QObject* owner, std::function<void()> refresh)
    : Consumer(owner, ProviderScope::container(), std::move(refresh)) {}

Consumer::Consumer(QObject* owner, ProviderContainer& container, std::function<void()> refresh)
    : QObject(owner), container_(container), refresh_(std::move(refresh)) {}

void Consumer::keepWatching(const ProviderBase& provider) {
    auto [entry, added] = watches_.try_emplace(&provider);
    entry->second.watchedByLastRefresh = true;
    if (added)
        entry->second.subscription = container_.listenForChanges(provider, [this] { scheduleRefresh(); });
}

void Consumer::scheduleRefresh() {
    // A refresh already queued covers this change too.
    if (refreshPosted_)
        return;
    refreshPosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { runRefresh(); }, Qt::QueuedConnection);
}

void Consumer::runRefresh() {
    refreshPosted_ = false;
    for (auto& entry : watches_)
        entry.second.watchedByLastRefresh = false;
    // The guard prunes even if refresh_ throws, so unwatched providers are still released.
    auto letGo = qScopeGuard([this] {
        std::erase_if(watches_, [](const auto& entry) { return !entry.second.watchedByLastRefresh; });
    });
    refresh_();
}

}  // namespace quillory::state
