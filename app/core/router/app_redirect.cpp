/*
 * Decides where an address is sent, from the sign-in state and the teacher mode. The checks run in
 * order and the first that applies wins.
 */
#include "app/core/router/app_redirect.h"

#include "app/core/router/app_pages.h"
#include "app/core/router/page_paths.h"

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
    const AppPage* page = findAppPage(location.path());
    // An unknown path has no page and so needs sign-in, which sends a signed-out visit there to
    // login.
    const bool openWithoutSignIn = page && page->isOpenWithoutSignIn();
    if (signIn == SignInStatus::SignedOut) {
        return openWithoutSignIn ? std::nullopt : std::optional<QString>(page_paths::login);
    }
    // A signed-in user on the login page goes to the dashboard unless the query carries demo=1 or
    // leave-demo=1.
    if (location.path() == page_paths::login) {
        return asksToStayOnLogin(location) ? std::nullopt : std::optional<QString>(page_paths::dashboard);
    }
    // Specialists are sent from homeroom-only pages to the class log, while unknown paths stay as
    // they are.
    if (specialistTeacher && page && page->homeroomOnly) {
        return page_paths::classLog;
    }
    return std::nullopt;
}

}  // namespace quillory
