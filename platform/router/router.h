#pragma once

#include "platform/router/location.h"
#include "platform/router/route.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quillory::router {

// Gives the address to go to instead of the given one, or none to stay.
using Redirect = std::function<std::optional<QString>(const Location& location)>;

struct RouterConfig {
    QList<Route> routes;
    Redirect redirect;
    QString initialLocation = QStringLiteral("/");
    int redirectLimit = 5;  // redirects followed in one pass before it fails
};

// A path router. It holds no screens: it decides where the application is (after the redirect) and tells
// the root view through stateChanged, which shows the route's screen or the error page.
//
// The redirect runs on every navigation and on every refresh; its chain is followed until it settles.
// A chain that comes back to an address, or is longer than the limit, fails loudly: the error page shows
// why and the failure is logged.
//
// Navigation and refresh take effect on the next turn of the event loop, never inside the caller's stack,
// so a screen may navigate from its own handlers; several calls in one turn make one pass (the last go wins).
class Router final : public QObject {
    Q_OBJECT
public:
    // Resolves the initial location at once, so state() is ready before the root view is built.
    explicit Router(RouterConfig config, QObject* parent = nullptr);

    void go(const QString& location);
    // Runs the redirect again for the current address (connect the refresh signal here).
    void refresh();

    const RouterState& state() const { return state_; }
    // The current address with its query.
    QString location() const { return state_.location.toString(); }

signals:
    // After a pass that changed the state.
    void stateChanged(const quillory::router::RouterState& state);

private:
    void schedulePass();
    void runPass();
    RouterState resolve(const Location& requested) const;
    RouterState match(const Location& location) const;

    RouterConfig config_;
    RouterState state_;
    std::optional<Location> pendingTarget_;
    bool passScheduled_ = false;
};

}  // namespace quillory::router
