#pragma once

#include "platform/router/location.h"

#include <QString>

#include <optional>

namespace quillory::router {

enum class RoutePlace {
    Outside,  // a page of its own
    Shell,    // a page inside the one shell, which stays while its pages change
};

struct Route {
    QString path;  // matched exactly
    RoutePlace place = RoutePlace::Outside;

    // The route's name: its path without the leading "/".
    QString name() const { return path.mid(1); }
    bool operator==(const Route&) const = default;
};

// Where the router is and what the root view should show there.
struct RouterState {
    Location location;           // after redirects; on the error page, the address that failed
    std::optional<Route> route;  // none: show the error page
    QString error;               // why the error page is shown

    bool isError() const { return !route.has_value(); }
    bool operator==(const RouterState&) const = default;
};

}  // namespace quillory::router
