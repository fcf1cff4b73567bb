/*
 * Drives the real routerProvider in a provider container whose sign-in and school settings
 * providers are replaced by test streams. Tests push users, sign-outs, errors and settings into
 * those streams, then wait for the router's location to settle, since the changes reach the router
 * through queued events.
 */
#include "app/core/router/router_provider.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace quillory {
namespace {

using test::waitUntil;

SchoolSettings settingsOf(int year, TeacherMode mode) {
    SchoolSettings settings;
    settings.schoolYear = year;
    settings.teacherMode = mode;
    return settings;
}

// The real router provider over a sign-in state and school settings that the test drives.
class RouterProviderTest : public ::testing::Test {
protected:
    // The first read builds the router; the bare router() calls at the start of tests do only
    // that.
    router::Router& router() { return *container.read(routerProvider); }
    bool settlesAt(const QString& location) {
        // Returns false if the location has not matched before waitUntil's 2000 limit runs out.
        return waitUntil([&] { return router().location() == location; }, 2000);
    }
    void signIn() { auth.add(cloud::AuthUser{"uid-1", "t@example.com"}); }
    // An empty optional is the signed-out state.
    void signOut() { auth.add(std::nullopt); }

    test::StreamController<std::optional<cloud::AuthUser>> auth{"auth"};
    test::StreamController<SchoolSettings> settings{"settings"};
    // Declared last, so the container is destroyed before the streams its overrides read.
    state::ProviderContainer container{{
        authStateProvider.overrideWith([this](state::Ref&) { return auth.stream(); }),
        schoolSettingsProvider.overrideWith([this](state::Ref&) { return settings.stream(); }),
    }};
};

TEST_F(RouterProviderTest, FollowsSignInAndSignOut) {
    EXPECT_EQ(router().location(), "/dashboard");  // nothing is redirected while loading
    signOut();
    ASSERT_TRUE(settlesAt("/login"));
    signIn();
    ASSERT_TRUE(settlesAt("/dashboard"));
    router().go("/settings");
    ASSERT_TRUE(settlesAt("/settings"));
    signOut();
    ASSERT_TRUE(settlesAt("/login"));
    // demo=1 is exempt from the signed-in redirect, so signing in leaves the router here; events
    // are drained rather than waited on because nothing should change.
    router().go("/login?demo=1");
    signIn();
    test::drainEvents();
    EXPECT_EQ(router().location(), "/login?demo=1");
}

TEST_F(RouterProviderTest, AFailedSignInStateCountsAsSignedOutOnlyWithoutAPreviousUser) {
    router();
    // An error with no user seen before counts as signed out.
    auth.addError(std::make_exception_ptr(std::runtime_error("offline")));
    ASSERT_TRUE(settlesAt("/login"));

    signIn();
    ASSERT_TRUE(settlesAt("/dashboard"));
    // Once a user has been seen, an error keeps the signed-in state and the dashboard stays.
    auth.addError(std::make_exception_ptr(std::runtime_error("offline")));
    test::drainEvents();
    EXPECT_EQ(router().location(), "/dashboard");
}

TEST_F(RouterProviderTest, OnlyATeacherModeChangeRerunsTheRedirect) {
    router();
    signIn();
    settings.add(settingsOf(2026, TeacherMode::homeroom));
    router().go("/attendance");
    ASSERT_TRUE(settlesAt("/attendance"));
    auto* notifier = router().findChild<RouterRefreshNotifier*>();
    ASSERT_NE(notifier, nullptr);
    QSignalSpy refreshes(notifier, &RouterRefreshNotifier::refreshRequested);

    // A school-year change alone emits no refreshRequested; the teacher-mode change below emits
    // exactly one.
    settings.add(settingsOf(2027, TeacherMode::homeroom));
    test::drainEvents();
    EXPECT_EQ(refreshes.size(), 0);

    settings.add(settingsOf(2027, TeacherMode::specialist));
    ASSERT_TRUE(settlesAt("/class-log"));
    EXPECT_EQ(refreshes.size(), 1);
}

}  // namespace
}  // namespace quillory
