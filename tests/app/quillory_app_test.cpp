/*
 * Drives the whole QuilloryApp window against a cloud fixture, a preferences file in a temporary
 * folder and a fake window manager. It checks where the router lands for signed-out and signed-in
 * users, that every sidebar entry navigates within one persistent shell, and that switching to
 * specialist mode redirects away from homeroom pages. It can optionally write screenshots. Each
 * test sets up the user state before creating the app, so the app's first view reflects that
 * state.
 */
#include "app/app.h"
#include "app/core/router/router_provider.h"
#include "app/core/services/platform_clients.h"
#include "app/core/theme/app_theme.h"
#include "app/features/attendance/view/attendance_screen.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/auth/view/login_screen.h"
#include "app/features/calendar/view/calendar_screen.h"
#include "app/features/dashboard/view/dashboard_screen.h"
#include "app/features/home/view/home_shell.h"
#include "app/features/home/widgets/shell_body.h"
#include "app/shared/widgets/custom_title_bar.h"
#include "app/shared/widgets/left_sidebar.h"
#include "app/shared/widgets/preparing_page.h"
#include "app/shared/widgets/sidebar_entry.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/fonts.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/loopback_services.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace quillory {
namespace {

using test::waitUntil;

// The root view over the real cloud clients on a temporary store, with a stand-in window.
class QuilloryAppTest : public ::testing::Test {
protected:
    // Reads the route path as the router reports it, the same router the app navigates with.
    QString location() { return container.read(routerProvider)->location(); }
    // The title the shown page carries ("대시보드", "로그인", ...).
    QString shownTitle() {
        // Returns the first label with textRole "title" that is visible within the app; labels on
        // hidden pages are skipped.
        for (QLabel* label : app->findChildren<QLabel*>()) {
            if (label->property("textRole").toString() == "title" && label->isVisibleTo(app.get())) {
                return label->text();
            }
        }
        return {};
    }
    void setTeacherMode(const QString& mode) {
        // Overwrites the current user's school settings document, so a user must already be signed
        // in.
        cloud.seed("users/" + cloud.auth().currentUser()->uid + "/settings/school",
                   {{"schoolYear", 2026}, {"teacherMode", mode}});
    }

    // Members build in order: the cloud before the window that takes its messenger, the folder
    // before the preferences file inside it, and the container before the scope that refers to it.
    test::LoopbackServices services;
    test::CloudFixture cloud;
    test::FakeWindowManager window{cloud.messenger()};
    QTemporaryDir folder;
    prefs::PreferencesStore preferences{folder.filePath("preferences.ini")};
    state::ProviderContainer container{{
        sharedPreferencesProvider.overrideWithValue(&preferences),
        cloudAppProvider.overrideWithValue(&cloud.app()),
        messengerProvider.overrideWithValue(&cloud.messenger()),
    }};
    state::ProviderScope scope{container};
    // Declared last, so the app is destroyed before the scope and container it reads from.
    std::unique_ptr<QuilloryApp> app;
};

TEST_F(QuilloryAppTest, ASignedOutUserLandsOnTheSignInPage) {
    app = std::make_unique<QuilloryApp>();
    app->resize(1280, 768);
    app->show();
    // The shell exists at first and is dropped only once the login route is chosen.
    EXPECT_NE(app->shell(), nullptr);  // the shell is built while the sign-in state loads
    ASSERT_TRUE(waitUntil([&] { return location() == "/login"; }));
    ASSERT_TRUE(waitUntil([&] { return app->shell() == nullptr; }));
    EXPECT_NE(qobject_cast<LoginScreen*>(app->currentPage()), nullptr);
    EXPECT_NE(app->currentPage()->findChild<CustomTitleBar*>(),
              nullptr);  // the window can still be moved and closed
}

TEST_F(QuilloryAppTest, ASignedInUserGetsTheShellAndEveryMenuEntryNavigates) {
    cloud.signInNewUser();
    app = std::make_unique<QuilloryApp>();
    app->resize(1280, 768);
    app->show();
    // Waits for both the shell and the dashboard route, because either can appear first.
    ASSERT_TRUE(waitUntil([&] { return app->shell() && location() == "/dashboard"; }));
    test::drainEvents();
    EXPECT_NE(app->findChild<DashboardScreen*>(), nullptr);
    HomeShell* shell = app->shell();

    const auto entries = shell->body()->sidebar()->findChildren<SidebarEntry*>();
    // The default teacher mode shows 11 entries; specialist mode, checked below, shows 7.
    ASSERT_EQ(entries.size(), 11);
    for (SidebarEntry* entry : entries) {
        SCOPED_TRACE(entry->path().toStdString());
        // Clicking each entry must move the route to that entry's own path.
        entry->click();
        ASSERT_TRUE(waitUntil([&] { return location() == entry->path(); }));
        test::drainEvents();
        // The calendar's header is its tab chips, the dashboard's its date bar and the attendance page's its
        // month, without a title.
        if (entry->path() == "/calendar") {
            EXPECT_NE(app->findChild<CalendarScreen*>(), nullptr);
        } else if (entry->path() == "/attendance") {
            EXPECT_NE(app->findChild<AttendanceScreen*>(), nullptr);
        } else if (entry->path() == "/dashboard") {
            EXPECT_NE(app->findChild<DashboardScreen*>(), nullptr);
        } else {
            // Every other page must show a visible title equal to its sidebar entry's text.
            EXPECT_EQ(shownTitle(), entry->text());
        }
        EXPECT_EQ(app->shell(), shell);  // the shell stays while its pages change
        EXPECT_TRUE(entry->isSelected());
    }

    cloud.signOut();
    ASSERT_TRUE(waitUntil([&] { return location() == "/login"; }));
}

TEST_F(QuilloryAppTest, ASpecialistTeacherIsSentFromHomeroomPagesToTheClassLog) {
    cloud.signInNewUser();
    app = std::make_unique<QuilloryApp>();
    app->show();
    ASSERT_TRUE(waitUntil([&] { return location() == "/dashboard"; }));
    // Moves to a homeroom page first, so the mode change has to move away from the current page.
    container.read(routerProvider)->go("/attendance");
    ASSERT_TRUE(waitUntil([&] { return location() == "/attendance"; }));

    // Only the stored mode changes; the route moves to /class-log without any navigation call.
    setTeacherMode("specialist");
    ASSERT_TRUE(waitUntil([&] { return location() == "/class-log"; }));
    EXPECT_TRUE(waitUntil(
        [&] { return app->shell()->body()->sidebar()->findChildren<SidebarEntry*>().size() == 7; }));
}

// Pictures of the shell for people to look at (never compared): set QUILLORY_SCREENSHOT_DIR to write them.
TEST_F(QuilloryAppTest, Screenshots) {
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    // The font folder path is built at compile time from QUILLORY_SOURCE_DIR.
    ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"));
    cloud.signInNewUser();
    // Saved before any app is built, so each app reads an expanded sidebar and the chosen theme
    // mode.
    test::await(preferences.setBool("left_sidebar_collapsed", false));
    for (const char* mode : {"dark", "light"}) {
        test::await(preferences.setString("theme_mode", mode));
        for (const QSize size : {QSize(1280, 800), QSize(600, 800)}) {
            // A fresh container and scope for each picture, so every app reads the preferences
            // anew.
            state::ProviderContainer run{{
                sharedPreferencesProvider.overrideWithValue(&preferences),
                cloudAppProvider.overrideWithValue(&cloud.app()),
                messengerProvider.overrideWithValue(&cloud.messenger()),
            }};
            state::ProviderScope runScope(run);
            QuilloryApp shown;
            shown.resize(size);
            shown.show();
            ASSERT_TRUE(waitUntil([&] { return shown.shell() && shown.shell()->page(); }));
            run.read(routerProvider)->go("/calendar");
            ASSERT_TRUE(waitUntil([&] { return shown.shell()->location() == "/calendar"; }));
            // A fixed pause before grabbing, since no condition here signals that drawing has
            // settled.
            QTest::qWait(400);
            EXPECT_TRUE(
                shown.grab().save(QStringLiteral("%1/shell-%2-%3.png").arg(folder, mode).arg(size.width())));
        }
    }
}

}  // namespace
}  // namespace quillory
