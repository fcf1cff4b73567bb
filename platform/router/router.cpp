/*
 * Resolves addresses to routes for the root view. go and refresh only schedule a pass on the event
 * loop, so several calls before it runs collapse into one pass and the last go wins. A pass
 * follows the configured redirect function until it stops, repeats an address or exceeds the
 * limit, then matches the final path against the route list, and stateChanged is emitted only when
 * the resulting state differs from the current one.
 */
#include "platform/router/router.h"

#include <QLoggingCategory>

namespace quillory::router {

namespace {

Q_LOGGING_CATEGORY(routerLog, "quillory.router")

RouterState failure(Location location, QString error) {
    qCCritical(routerLog).noquote() << error;
    return RouterState{std::move(location), std::nullopt, std::move(error)};
}

}  // namespace

Router::Router(RouterConfig config, QObject* parent) : QObject(parent), config_(std::move(config)) {
    // Resolved synchronously, so the router has a state before any pass and emits no signal for
    // it.
    state_ = resolve(Location::parse(config_.initialLocation));
}

void Router::go(const QString& location) {
    pendingTarget_ = Location::parse(location);
    schedulePass();
}

void Router::refresh() {
    schedulePass();
}

void Router::schedulePass() {
    if (passScheduled_)
        return;
    passScheduled_ = true;
    QMetaObject::invokeMethod(this, &Router::runPass, Qt::QueuedConnection);
}

void Router::runPass() {
    passScheduled_ = false;
    // Without a pending go, the current location is resolved again, which is how refresh re-runs
    // redirects and matching.
    const Location target = pendingTarget_.value_or(state_.location);
    pendingTarget_.reset();
    RouterState next = resolve(target);
    if (next == state_)
        return;
    state_ = std::move(next);
    emit stateChanged(state_);
}

RouterState Router::resolve(const Location& requested) const {
    const QString arrow = QStringLiteral(" → ");
    QStringList chain{requested.toString()};
    Location current = requested;
    // Without a redirect function the requested location is matched directly.
    while (config_.redirect) {
        const std::optional<QString> redirected = config_.redirect(current);
        if (!redirected)
            break;
        const Location next = Location::parse(*redirected);
        // A redirect to the same location ends the chain without error.
        if (next == current)
            break;
        // Tested before appending, so the logged chain shows the repeat, as in "/a → /b → /a".
        const bool loops = chain.contains(next.toString());
        chain.append(next.toString());
        if (loops)
            return failure(requested, QStringLiteral("이동 경로가 되돌아와요: ") + chain.join(arrow));
        // The chain holds the requested address plus one entry per redirect; with a limit of 2,
        // the third redirect makes 4 entries, 3 > 2, and fails.
        if (chain.size() - 1 > config_.redirectLimit) {
            return failure(requested, QStringLiteral("이동이 %1번을 넘어요: ").arg(config_.redirectLimit) +
                                          chain.join(arrow));
        }
        current = next;
    }
    return match(current);
}

RouterState Router::match(const Location& location) const {
    for (const Route& route : config_.routes) {
        // Only the path is compared, the query is ignored, and the first route in the list with
        // that path wins.
        if (route.path == location.path())
            return RouterState{location, route, {}};
    }
    return RouterState{location, std::nullopt,
                       QStringLiteral("이 주소의 페이지가 없어요: ") + location.path()};
}

}  // namespace quillory::router
