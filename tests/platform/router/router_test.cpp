/*
 * Tests a router that matches an address against a route table, passes it through a redirect rule,
 * and publishes the result as state along with a stateChanged signal. go and refresh take effect
 * only on the next event-loop turn, so each test drains events before checking. The cases cover
 * the initial resolve, the last go winning, unknown addresses, redirect chains, loops and the
 * limit on chain length.
 */
#include "platform/router/router.h"

#include "tests/support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillory::router {
namespace {

using test::drainEvents;

const QList<Route> kRoutes{{"/login", RoutePlace::Outside},
                           {"/home", RoutePlace::Shell},
                           {"/notes", RoutePlace::Shell},
                           {"/a", RoutePlace::Outside},
                           {"/b", RoutePlace::Outside}};

class RouterTest : public ::testing::Test {
protected:
    // Every router shares kRoutes and a limit of 5; the wrapper counts each redirect run and
    // applies no redirect while rule is empty. The spy attaches after construction, so it never
    // counts the initial resolve.
    std::unique_ptr<Router> makeRouter(QString initial = "/home") {
        auto made = std::make_unique<Router>(RouterConfig{kRoutes,
                                                          [this](const Location& location) {
                                                              ++redirectRuns;
                                                              return rule ? rule(location) : std::nullopt;
                                                          },
                                                          std::move(initial), 5});
        changes = std::make_unique<QSignalSpy>(made.get(), &Router::stateChanged);
        return made;
    }

    Redirect rule;
    int redirectRuns = 0;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(RouterTest, InitialLocationIsResolvedAtOnce) {
    rule = [](const Location& location) -> std::optional<QString> {
        return location.path() == "/home" ? std::optional<QString>("/login?from=start") : std::nullopt;
    };
    auto router = makeRouter("/home");

    // The starting address is redirected inside the constructor, with no event turn in between,
    // and the route's name is its path without the slash.
    EXPECT_EQ(router->location(), "/login?from=start");
    ASSERT_TRUE(router->state().route);
    EXPECT_EQ(router->state().route->name(), "login");
    EXPECT_EQ(router->state().route->place, RoutePlace::Outside);
}

TEST_F(RouterTest, GoTakesEffectOnTheNextTurnAndTheLastGoWins) {
    auto router = makeRouter();

    router->go("/login");
    router->go("/notes?tab=2");
    // Two go calls in one turn give one state change, to the later address.
    EXPECT_EQ(router->location(), "/home");  // not inside the caller's stack
    drainEvents();

    EXPECT_EQ(router->location(), "/notes?tab=2");
    EXPECT_EQ(router->state().route->place, RoutePlace::Shell);
    EXPECT_EQ(router->state().location.queryValue("tab"), "2");
    ASSERT_EQ(changes->count(), 1);
    EXPECT_EQ(changes->first().first().value<RouterState>(), router->state());
}

TEST_F(RouterTest, UnknownAddressShowsTheErrorPage) {
    auto router = makeRouter();

    router->go("/nowhere?x=1");
    drainEvents();

    // An unmatched path still becomes the location, and the state carries an error naming that
    // path.
    EXPECT_TRUE(router->state().isError());
    EXPECT_EQ(router->location(), "/nowhere?x=1");
    EXPECT_TRUE(router->state().error.contains("/nowhere"));
}

TEST_F(RouterTest, RedirectChainIsFollowedUntilItSettles) {
    rule = [](const Location& location) -> std::optional<QString> {
        if (location.path() == "/a")
            return "/b";
        if (location.path() == "/b")
            return "/login?via=b";
        // Returning the current address counts as settling, not as another hop.
        if (location.path() == "/login")
            return location.toString();  // the same address: stay
        return std::nullopt;
    };
    auto router = makeRouter();

    router->go("/a");
    drainEvents();

    EXPECT_EQ(router->location(), "/login?via=b");
    EXPECT_FALSE(router->state().isError());
}

TEST_F(RouterTest, RedirectLoopAndOverlongChainFailLoudly) {
    rule = [](const Location& location) -> std::optional<QString> {
        if (location.path() == "/a")
            return "/b";
        if (location.path() == "/b")
            return "/a";
        if (location.path() == "/notes") {
            const int hop = location.queryValue("hop").value_or("0").toInt();
            return QStringLiteral("/notes?hop=%1").arg(hop + 1);
        }
        return std::nullopt;
    };
    auto router = makeRouter();

    router->go("/a");
    drainEvents();
    EXPECT_TRUE(router->state().isError());
    // On a loop the location stays at the requested address, and the error lists the hops joined
    // by arrows.
    EXPECT_EQ(router->location(), "/a");
    EXPECT_TRUE(router->state().error.contains("/a → /b → /a")) << router->state().error.toStdString();

    router->go("/notes");
    drainEvents();
    EXPECT_TRUE(router->state().isError());
    // The /notes rule adds one hop each time it runs; with the limit of 5 the error names hop=5
    // and never reaches hop=7.
    EXPECT_TRUE(router->state().error.contains("/notes?hop=5")) << router->state().error.toStdString();
    EXPECT_FALSE(router->state().error.contains("hop=7"));
}

TEST_F(RouterTest, RefreshRerunsTheRedirectOncePerTurnAndSignalsOnlyChanges) {
    bool signedIn = true;
    rule = [&](const Location& location) -> std::optional<QString> {
        if (!signedIn && location.path() != "/login")
            return "/login";
        if (signedIn && location.path() == "/login")
            return "/home";
        return std::nullopt;
    };
    auto router = makeRouter("/notes");
    const int runsAfterStart = redirectRuns;

    router->refresh();
    router->refresh();
    drainEvents();
    // Two refresh calls in one turn run the redirect once, and an unchanged result sends no
    // signal.
    EXPECT_EQ(redirectRuns, runsAfterStart + 1);
    EXPECT_EQ(changes->count(), 0);

    signedIn = false;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/login");

    signedIn = true;
    router->refresh();
    drainEvents();
    EXPECT_EQ(router->location(), "/home");
    // Signing out and signing in each move the location, one signal each.
    EXPECT_EQ(changes->count(), 2);
}

}  // namespace
}  // namespace quillory::router
