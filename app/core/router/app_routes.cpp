#include "app/core/router/app_routes.h"

namespace quillory {

QList<router::Route> appRoutes() {
    QList<router::Route> routes;
    for (const QString& path : kPagesOpenWithoutSignIn)
        routes.append({path, router::RoutePlace::Outside});
    for (const char* path :
         {"/dashboard", "/calendar", "/class-management", "/attendance", "/class-log", "/evaluation",
          "/anecdotal-record", "/work-log", "/submission", "/semester-tasks", "/settings"}) {
        routes.append({QString::fromLatin1(path), router::RoutePlace::Shell});
    }
    return routes;
}

}  // namespace quillory
