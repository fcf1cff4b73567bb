#include "app/core/router/app_routes.h"

#include "app/core/router/app_pages.h"

namespace quillory {
namespace {

QList<QString> homeroomOnlyPaths() {
    QList<QString> paths;
    for (const AppPage& page : appPages()) {
        if (page.homeroomOnly)
            paths << page.path;
    }
    return paths;
}

}  // namespace

const QList<QString> kHomeroomOnlyPages = homeroomOnlyPaths();

QList<router::Route> appRoutes() {
    QList<router::Route> routes;
    for (const AppPage& page : appPages())
        routes.append({page.path, page.place});
    return routes;
}

}  // namespace quillory
