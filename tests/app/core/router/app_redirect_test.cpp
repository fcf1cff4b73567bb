/*
 * Runs the application's routes and appRedirect through a real router::Router, with the fixture's
 * sign-in status and teacher mode read each time the redirect runs. Cases move the router to a
 * location, drain queued events so navigation finishes, and compare where it lands; later tests
 * change the fixture's state and call refresh() to rerun the redirect.
 */
#include "app/core/router/app_redirect.h"
#include "app/core/router/app_pages.h"
#include "app/core/router/app_routes.h"

#include "platform/router/router.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::drainEvents;

// The application's routes and redirect, over a sign-in state and teacher mode the test sets.
class AppRouterTest : public ::testing::Test {
protected:
    // The lambda captures this, so changing signIn or specialist after the router is built changes
    // later redirects.
    std::unique_ptr<router::Router> makeRouter(QString initial) {
        return std::make_unique<router::Router>(router::RouterConfig{
            appRoutes(),
            [this](const router::Location& location) { return appRedirect(location, signIn, specialist); },
            std::move(initial)});
    }

    SignInStatus signIn = SignInStatus::Loading;
    bool specialist = false;
};

struct RedirectCase {
    SignInStatus signIn;
    const char* location;
    bool specialist;
    const char* expected;
};

TEST_F(AppRouterTest, RedirectTable) {
    using enum SignInStatus;
    // Loading never redirects; signed out goes to /login except /ime-test and /signup; signed in
    // leaves /login for /dashboard unless the query is demo=1 or leave-demo=1, and demo=0 still
    // redirects; a specialist is sent from /attendance to /class-log but keeps /evaluation.
    const RedirectCase cases[] = {
        {Loading, "/dashboard", false, "/dashboard"},
        {Loading, "/attendance", true, "/attendance"},
        {SignedOut, "/dashboard", false, "/login"},
        {SignedOut, "/ime-test", false, "/ime-test"},
        {SignedOut, "/signup", true, "/signup"},
        {SignedIn, "/login", false, "/dashboard"},
        {SignedIn, "/login?demo=1", false, "/login?demo=1"},
        {SignedIn, "/login?leave-demo=1", true, "/login?leave-demo=1"},
        {SignedIn, "/login?demo=0", false, "/dashboard"},
        {SignedIn, "/signup", false, "/signup"},
        {SignedIn, "/attendance", true, "/class-log"},
        {SignedIn, "/attendance", false, "/attendance"},
        {SignedIn, "/evaluation", true, "/evaluation"},
        // An error state without a value from before reads as signed out.
        {SignedOut, "/class-log", true, "/login"},
    };
    for (const RedirectCase& c : cases) {
        signIn = c.signIn;
        specialist = c.specialist;
        // A fresh router per case, starting at /settings, so an earlier case's location cannot
        // affect this one.
        auto router = makeRouter("/settings");

        router->go(c.location);
        drainEvents();

        EXPECT_EQ(router->location(), c.expected) << c.location << " signIn=" << int(c.signIn);
        // Each redirect must land on a known route, never in the error state.
        EXPECT_FALSE(router->state().isError()) << c.location;
    }
}

// Walks the page table, so any page later marked homeroomOnly is covered too.
TEST_F(AppRouterTest, EveryHomeroomOnlyPageSendsASpecialistToTheClassLog) {
    signIn = SignInStatus::SignedIn;
    specialist = true;
    auto router = makeRouter("/dashboard");
    for (const AppPage& page : appPages()) {
        if (!page.homeroomOnly)
            continue;
        router->go(page.path);
        drainEvents();
        EXPECT_EQ(router->location(), "/class-log") << page.path.toStdString();
    }
}

TEST_F(AppRouterTest, RefreshFollowsSignInAndTeacherModeChanges) {
    auto router = makeRouter("/dashboard");
    // While loading nothing is redirected, so the initial location stands.
    EXPECT_EQ(router->location(), "/dashboard");  // loading: the shell is built
    EXPECT_EQ(router->state().route->place, router::RoutePlace::Shell);

    signIn = SignInStatus::SignedOut;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/login");

    signIn = SignInStatus::SignedIn;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/dashboard");

    router->go("/submission");
    drainEvents();
    EXPECT_EQ(router->location(), "/submission");

    // Turning on specialist mode and refreshing moves the router from /submission to /class-log.
    specialist = true;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/class-log");

    signIn = SignInStatus::SignedOut;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/login");
}

TEST_F(AppRouterTest, RoutesAreTheOutsidePagesThenTheShellPages) {
    const QList<router::Route> routes = appRoutes();
    // Fourteen routes: the first three are outside the shell, the rest inside, and dashboard is
    // the first shell route.
    ASSERT_EQ(routes.size(), 14);
    for (qsizetype i = 0; i < routes.size(); ++i) {
        EXPECT_EQ(routes[i].place, i < 3 ? router::RoutePlace::Outside : router::RoutePlace::Shell)
            << routes[i].path.toStdString();
    }
    EXPECT_EQ(routes[3].name(), "dashboard");
}

}  // namespace
}  // namespace quillory
