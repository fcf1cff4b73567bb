/*
 * Sets up a signed-in teacher on the dashboard route, with the clock held at kDashboardNow and
 * school settings for 2026 seeded for that teacher. openPageAs must run first, because it records
 * the uid that seedSettings, screen() callers and yearPath() all build on.
 */
#pragma once

#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/features/dashboard/view/dashboard_screen.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"

namespace quillory::test {

inline constexpr int kDashboardYear = 2026;
// Wednesday 15 April 2026, a school day.
inline const QDateTime kDashboardNow(QDate(2026, 4, 15), QTime(10, 0));

// The dashboard of a signed-in teacher on the real store.
class DashboardPageTest : public AppTest {
protected:
    using AppTest::AppTest;

    // Stores the uid before seeding, since both paths use it. The method returns only once the
    // route is reached and the visible screen has an arrangement, which the settings tests show
    // appears only after the settings load.
    void openPageAs(const cloud::AuthUser& user, TeacherMode mode = TeacherMode::homeroom,
                    QSize size = {1280, 800}) {
        uid = user.uid;
        skipLegacyMigration(uid);
        // Demo tests set isDemo and seed the settings themselves.
        if (!isDemo)
            seedSettings(mode);
        startApp(QStringLiteral("/dashboard"), size);
        ASSERT_TRUE(reaches("/dashboard"));
        ASSERT_TRUE(waitUntil([&] { return screen() && screen()->arrangement(); }));
    }
    void openPage(TeacherMode mode = TeacherMode::homeroom, QSize size = {1280, 800}) {
        openPageAs(cloud.signInNewUser(), mode, size);
    }
    void seedSettings(TeacherMode mode) {
        cloud.seed("users/" + uid + "/settings/school",
                   SchoolSettings{kDashboardYear, std::nullopt, mode}.toJson());
    }

    // The app can hold dashboard screens that are not visible. Only a visible one counts, and when
    // there is none this returns nullptr.
    DashboardScreen* screen() {
        for (DashboardScreen* found : app->findChildren<DashboardScreen*>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    // The demo account keeps its records on its user document.
    QString yearPath() const { return userYearDocPath(uid, kDashboardYear); }

    FakeClock clock{kDashboardNow};
    QString uid;
    bool isDemo = false;
};

}  // namespace quillory::test
