/*
 * Tours the whole program as the demo user. Demo data is provisioned for the fake clock's day, the
 * app starts at the login page, and the login page's demo button signs in as the demo account.
 * Every page that needs a sign-in is then opened in turn. On each page that is not a preparing
 * page, the test waits for the live lists and opens an item where the page would otherwise show an
 * empty detail. It then expects no visible error text and no message bar, and takes screenshots
 * when they are wanted.
 */
#include "app/core/constants/app_config.h"
#include "app/core/router/app_pages.h"
#include "app/features/demo/services/demo_year_provisioning.h"
#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/submission/providers/submission_providers.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/shared/widgets/preparing_page.h"
#include "platform/state/first_value.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"

#include <QTest>

#include <algorithm>

namespace quillory {
namespace {

// A text on the page that says something went wrong.
bool showsAnError(QWidget* root, QString* shown) {
    // Only visible labels count; the first one containing any of the three phrases is written to
    // shown, which must not be null.
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (label->isVisible() &&
            (text.contains(QStringLiteral("못했어요")) || text.contains(QStringLiteral("오류")) ||
             text.contains(QStringLiteral("준비 중")))) {
            *shown = text;
            return true;
        }
    }
    return false;
}

// A page counts as preparing only if a PreparingPage child is visible, since hidden ones can stay
// in the widget tree.
bool showsPreparingPage(QWidget* root) {
    for (PreparingPage* page : root->findChildren<PreparingPage*>()) {
        if (page->isVisible())
            return true;
    }
    return false;
}

class DemoTourTest : public test::AppTest {
protected:
    // A fixed clock keeps provisioning and the date-dependent pages on the same day on every run.
    test::FakeClock clock{QDateTime(QDate(2026, 5, 13), QTime(10, 0))};

    // Pages that show a list beside an empty detail until something is chosen: the item to open, so its
    // detail is shown (and checked) on the demo data too.
    void openAnItem(const QString& path) {
        state::ProviderContainer& c = container;
        if (path == QLatin1String("/evaluation")) {
            c.read(selectedSubjectProvider.notifier).setState(QStringLiteral("국어"));
        } else if (path == QLatin1String("/submission")) {
            const QList<SubmissionItem> items =
                test::await(state::firstValue(c.read(submissionRepositoryProvider)->watchItems()));
            const auto ticked = std::find_if(items.cbegin(), items.cend(), [](const SubmissionItem& item) {
                return !item.submittedStudentIds.isEmpty();
            });
            // The demo data must hold a submission with at least one pupil ticked, or its detail
            // would show nothing worth checking.
            ASSERT_NE(ticked, items.cend());
            c.read(selectedSubmissionIdProvider.notifier).setState(ticked->id);
        } else if (path == QLatin1String("/work-log")) {
            const QList<WorkLogEntry> logs = c.read(filteredWorkLogsProvider);
            ASSERT_FALSE(logs.isEmpty());
            c.read(selectedWorkLogIdProvider.notifier).setState(logs.first().id);
        } else {
            return;
        }
        test::drainEvents();
        // Gives the chosen detail time to load before the page is checked for errors.
        QTest::qWait(300);
    }
};

// A teacher trying the program without an account finds a class on every page that has landed.
TEST_F(DemoTourTest, EveryPageOpensOnTheDemoData) {
    // The file path is fixed at build time from the source directory; the tour goes on only if
    // provisioning reports provisioned and no other outcome.
    ASSERT_EQ(test::await(provisionDemoYear(
                  cloud.messenger(), QStringLiteral(QUILLORY_SOURCE_DIR "/assets/demo/demo_school_year.json"),
                  clock.today())),
              DemoProvisioning::provisioned);
    startApp(QStringLiteral("/login"));
    ASSERT_TRUE(reaches("/login"));
    click(QStringLiteral("먼저 둘러보기 (가입 없이 체험)"));
    ASSERT_TRUE(test::waitUntil([&] { return signedInUid() == AppConfig::demoUid(); }));
    ASSERT_TRUE(reaches("/dashboard"));

    for (const AppPage& page : appPages()) {
        // Pages open without a sign-in are not part of the demo account's tour.
        if (page.isOpenWithoutSignIn())
            continue;
        SCOPED_TRACE(page.path.toStdString());
        go(page.path);
        ASSERT_TRUE(reaches(page.path));
        test::drainEvents();
        // A preparing page has no demo data to show, so neither its error text nor the message bar
        // is checked.
        if (showsPreparingPage(app.get()))
            continue;
        QTest::qWait(300);  // the live lists arrive
        openAnItem(page.path);
        QString error;
        EXPECT_FALSE(showsAnError(app.get(), &error)) << error.toStdString();
        EXPECT_EQ(messageBarText(), QString());
        if (screenshotsWanted())
            takeScreenshots(QStringLiteral("demo-") + page.path.mid(1), [&] { return app.get(); });
    }
}

}  // namespace
}  // namespace quillory
