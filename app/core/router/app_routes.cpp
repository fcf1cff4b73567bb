/*
 * Builds one router route per page-table row, in table order, from its path and place.
 */
#include "app/core/router/app_routes.h"

#include "app/core/router/app_pages.h"

namespace quillory {
QList<router::Route> appRoutes() {
    QList<router::Route> routes;
    for (const AppPage& page : appPages())
        routes.append({page.path, page.place});
    return routes;
}

}  // namespace quillory
