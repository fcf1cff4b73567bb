/*
 * Builds a seeded class-log week and photographs the class-log page. SetUp signs in a new user,
 * writes the school settings and class info, fills a five-day, six-period timetable through the
 * repository, saves log ranges, clears one period, logs a seventh period and adds a school event,
 * then selects that week. Each test starts the app at /class-log and waits until the grid shows
 * seven rows before capturing it; PrintedPage also answers the file selector with a fixed path and
 * turns the exported PDF's first page into a PNG. Every test skips unless QUILLORY_SCREENSHOT_DIR
 * is set.
 */
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/view/class_log_screen.h"
#include "app/features/class_log/widgets/class_log_week_grid.h"
#include "app/features/class_log/widgets/week_grid_view.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/plugins/channel_names.h"
#include "tests/app/app_test_fixture.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/support/fake_clock.h"
#include "tests/support/pdf_reader.h"

#include <QFile>

namespace quillory {
namespace {

using test::midnight;
using test::waitUntil;

// The school year written into the settings and used for the per-year documents below.
constexpr int kYear = 2026;
// A week whose Monday is a public holiday.
const QDate kMonday(2026, 3, 2);

// Pictures of the page for people to look at: blocks, a faded timetable block, a cleared period, an event
// day, a holiday and an extra row; the narrow page, the cell dialog and a printed page.
class ClassLogScreenshots : public test::AppTest {
protected:
    // The fake clock at the end of the fixture fixes "now" at Wednesday 4 March 2026, 10:00,
    // inside the week that starts at kMonday.
    void SetUp() override {
        test::AppTest::SetUp();
        // The skip comes after the base SetUp so the fixture is torn down as usual, and before any
        // seeding so nothing is written for a skipped run.
        if (!screenshotsWanted())
            GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
        uid = cloud.signInNewUser().uid;
        skipLegacyMigration(uid);
        cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt}.toJson());
        cloud.seed(userYearDocPath(uid, kYear) + "/classInfo/current", {{"grade", 5}, {"classNumber", 3}});
        const QStringList plan = {"국어", "수학", "사회", "과학", "체육", "음악"};
        for (int weekday = 1; weekday <= 5; ++weekday) {
            for (int period = 1; period <= 6; ++period) {
                // Integer division makes periods 2–3 and 4–5 share a subject. For weekday 1,
                // period 1 gives (1+0)%6 = 1, "수학", and period 2 gives (1+1)%6 = 2, "사회"; the flag
                // passed with each cell is true only where the result is "음악", for example weekday
                // 5, period 1, (5+0)%6 = 5.
                const QString subject = plan.at((weekday + period / 2) % plan.size());
                auto upsert =
                    container.read(timetableRepositoryProvider)
                        ->upsertEntry(test::timetableCell(weekday, period, subject, subject == "음악"), 1);
                test::await(std::move(upsert));
            }
        }
        const auto logs = container.read(classLogRepositoryProvider);
        // Tuesday (kMonday + 1 day) gets a block that spans periods 1 to 3 and a single-period
        // block at period 4.
        test::await(logs->saveRange(midnight(kMonday.addDays(1)), 1, 3, "국어", "3단원 짜임새 있는 글",
                                    "문단의 중심 문장 찾기\n모둠별 발표", false));
        test::await(
            logs->saveRange(midnight(kMonday.addDays(1)), 4, 4, "수학", "2단원 분수의 나눗셈", "", false));
        // Tuesday's period 5 is cleared, so it is the one timetable cell shown as emptied.
        test::await(logs->clearCell(midnight(kMonday.addDays(1)), 5));
        // Friday's period 7 lies past the six timetabled periods, so it adds the seventh row that
        // gridShown waits for.
        test::await(logs->saveRange(midnight(kMonday.addDays(4)), 7, 7, "영어", "방과 후 보충", "", false));
        SchoolEvent trip = test::schoolEvent("현장체험학습", kMonday.addDays(3));
        test::await(container.read(schoolEventRepoProvider)->save(trip));
        // Selecting the week explicitly ties the grid to kMonday rather than to whatever week the
        // page would open on.
        container.read(selectedWeekProvider.notifier).setState(midnight(kMonday));
    }
    // Goes by the first visible screen whose grid view is visible and reports whether that grid
    // shows the seven rows. It returns false while no such screen exists, so waitUntil keeps
    // polling until the page has loaded.
    bool gridShown() {
        for (ClassLogScreen* screen : app->findChildren<ClassLogScreen*>()) {
            if (screen->isVisible() && screen->grid() && screen->grid()->view()->isVisible())
                return screen->grid()->view()->shownRowCount() == 7;
        }
        return false;
    }

    test::FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0))};
    QString uid;
};

TEST_F(ClassLogScreenshots, Page) {
    startApp(QStringLiteral("/class-log"));
    // The 15-second limit covers app start-up and the loading of the seeded data.
    ASSERT_TRUE(waitUntil([&] { return gridShown(); }, 15000));
    takeScreenshots(QStringLiteral("class-log"), [&] { return app.get(); });
}

TEST_F(ClassLogScreenshots, NarrowPage) {
    startApp(QStringLiteral("/class-log"), {600, 800});
    ASSERT_TRUE(waitUntil([&] { return gridShown(); }, 15000));
    takeScreenshots(QStringLiteral("class-log-600"), [&] { return app.get(); });
}

TEST_F(ClassLogScreenshots, CellDialog) {
    startApp(QStringLiteral("/class-log"));
    ASSERT_TRUE(waitUntil([&] { return gridShown(); }, 15000));
    for (ClassLogScreen* screen : app->findChildren<ClassLogScreen*>()) {
        if (screen->isVisible())
            static_cast<ui::PaintedGrid*>(screen->grid()->view())->pressCell({1, 1});
    }
    ASSERT_TRUE(dialogOpens(QStringLiteral("3월 3일 (화) 수업일지")));
    takeScreenshots(QStringLiteral("class-log-cell-dialog"), [&] { return app.get(); });
}

TEST_F(ClassLogScreenshots, PrintedPage) {
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
    const QString path = folder + QStringLiteral("/class-log.pdf");
    // Answering the file selector channel with a fixed path lets the export write there without a
    // real save dialog.
    cloud.messenger().setMethodHandler(
        plugins::channels::fileSelector,
        [&](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.success(path); });
    startApp(QStringLiteral("/class-log"));
    ASSERT_TRUE(waitUntil([&] { return gridShown(); }, 15000));
    click(QStringLiteral("pdf 내보내기"));
    // The message bar text is the only signal that the PDF was written, so the file is read only
    // after it appears.
    ASSERT_TRUE(
        waitUntil([&] { return messageBarText().startsWith(QStringLiteral("PDF 저장 완료")); }, 15000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        test::renderPdfPage(file.readAll(), 0, 110).save(folder + QStringLiteral("/class-log-pdf.png")));
    file.close();
    // Removing the PDF leaves only the PNG in the screenshot folder.
    QFile::remove(path);
}

}  // namespace
}  // namespace quillory
