#include "app/core/router/app_redirect.h"

#include "app/core/router/app_routes.h"

namespace quillory {

namespace {

bool asksToStayOnLogin(const router::Location& location) {
    return location.queryValue(QStringLiteral("demo")) == QLatin1String("1") ||
           location.queryValue(QStringLiteral("leave-demo")) == QLatin1String("1");
}

}  // namespace

std::optional<QString> appRedirect(const router::Location& location, SignInStatus signIn,
                                   bool specialistTeacher) {
    if (signIn == SignInStatus::Loading)
        return std::nullopt;
    const bool openWithoutSignIn = kPagesOpenWithoutSignIn.contains(location.path());
    if (signIn == SignInStatus::SignedOut) {
        return openWithoutSignIn ? std::nullopt : std::optional<QString>(QStringLiteral("/login"));
    }
    if (location.path() == QLatin1String("/login")) {
        return asksToStayOnLogin(location) ? std::nullopt
                                           : std::optional<QString>(QStringLiteral("/dashboard"));
    }
    if (specialistTeacher && kHomeroomOnlyPages.contains(location.path())) {
        return QStringLiteral("/class-log");
    }
    return std::nullopt;
}

}  // namespace quillory
