#include "app/core/utils/stored_fields.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/todo/widgets/todo_edit_dialog.h"
#include "app/features/todo/widgets/todo_section_card.h"
#include "tests/app/features/dashboard/dashboard_page_fixture.h"

namespace quillory {
namespace {

using test::waitUntil;

// Pictures of the dashboard for people to look at; only taken with QUILLORY_SCREENSHOT_DIR set.
class DashboardScreenshots : public test::DashboardPageTest {
protected:
    void SetUp() override {
        test::DashboardPageTest::SetUp();
        // A skip here comes after the base setup, so the fixture is still torn down normally.
        if (!screenshotsWanted())
            GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    }
    QVariant midnight(const QDate& day) { return stored::timestamp(QDateTime(day, QTime(0, 0))); }
    void seedHomeroomWeek() {
        const QStringList subjects{"국어", "수학", "사회", "과학", "체육", "음악"};
        cloud.seed(yearPath() + "/timetable/1", {{"migratedFromLegacy", true}});
        for (int weekday = 1; weekday <= 5; ++weekday) {
            // The subject comes from (weekday + period / 2) % 6. Integer division gives periods in
            // pairs the same subject: weekday 1 periods 2 and 3 both give index 2, and period 1
            // gives index 1.
            for (int period = 1; period <= 6; ++period)
                cloud.seed(yearPath() + QStringLiteral("/timetable/1/entries/%1_%2").arg(weekday).arg(period),
                           {{"weekday", weekday},
                            {"period", period},
                            {"subject", subjects[(weekday + period / 2) % subjects.size()]},
                            {"isSpecialist", false}});
        }
        cloud.seed(yearPath() + "/schoolEvents/event_20260417", {{"title", "현장체험학습"},
                                                                 {"date", midnight(QDate(2026, 4, 17))},
                                                                 {"scope", "allDay"},
                                                                 {"category", "행사"},
                                                                 {"affectsHours", false}});
        for (int number = 1; number <= 25; ++number)
            cloud.seed(yearPath() + "/students/s" + QString::number(number),
                       {{"number", number}, {"name", QStringLiteral("학생%1").arg(number)}});
        cloud.seed(yearPath() + "/classInfo/current", {{"grade", 5}, {"classNumber", 2}, {"year", 2026}});
    }
    void seedTodos() {
        const QList<std::pair<QString, int>> todos{{"학부모 상담 일정 안내", 0},
                                                   {"교육과정 평가계획 제출", 3},
                                                   {"현장체험학습 동의서 걷기", -1},
                                                   {"주간학습 안내", 99}};
        int index = 0;
        for (const auto& [title, days] : todos) {
            QVariantMap data{{"title", title},
                             {"isCompleted", days == -1},
                             {"createdAt", stored::timestamp(test::kDashboardNow.addSecs(index))}};
            if (days != 99)
                data.insert("deadline", midnight(test::kDashboardNow.date().addDays(days)));
            cloud.seed(yearPath() + QStringLiteral("/todos/t%1").arg(index++), data);
        }
        cloud.seed(yearPath() + "/localSchedules/s1",
                   {{"title", "교내 연수"}, {"date", midnight(QDate(2026, 4, 22))}, {"isAllDay", true}});
    }
    bool settled() {
        return waitUntil([&] {
            return app->findChild<TodoSectionCard*>() &&
                   !app->findChild<TodoSectionCard*>()->rows().isEmpty();
        });
    }
};

TEST_F(DashboardScreenshots, Homeroom) {
    // uid must be set before seeding, because the seed paths come from yearPath(). openPageAs then
    // seeds the settings for the same user.
    uid = cloud.signInNewUser().uid;
    seedHomeroomWeek();
    seedTodos();
    openPageAs(cloud.auth().currentUser().value());
    ASSERT_TRUE(settled());
    takeScreenshots(QStringLiteral("dashboard-homeroom"), [&] { return app.get(); });
    // A 600 px wide window switches the page to its narrow arrangement.
    app->resize(600, 1000);
    ASSERT_TRUE(waitUntil([&] { return !screen()->showsWideArrangement(); }));
    takeScreenshots(QStringLiteral("dashboard-narrow"), [&] { return app.get(); });
    app->resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return screen()->showsWideArrangement(); }));
    // The wide arrangement's cards show from the event loop.
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("할 일 추가")) != nullptr; }));
    click(QStringLiteral("할 일 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("할 일 추가")));
    takeScreenshots(QStringLiteral("dashboard-todo-dialog"), [&] { return app.get(); });
}

TEST_F(DashboardScreenshots, Specialist) {
    uid = cloud.signInNewUser().uid;
    seedTodos();
    openPageAs(cloud.auth().currentUser().value(), TeacherMode::specialist);
    // Wednesday's lessons are today's lessons under the fake clock. The period-4 entry has no
    // subject.
    const QList<SpecialistTimetableEntry> entries{
        {.weekday = 1, .period = 1, .subject = "영어", .grade = 5, .classNumber = 1},
        {.weekday = 1, .period = 2, .subject = "영어", .grade = 5, .classNumber = 1},
        {.weekday = 3, .period = 1, .subject = "영어", .grade = 6, .classNumber = 2},
        {.weekday = 3, .period = 2, .subject = "영어", .grade = 6, .classNumber = 3},
        {.weekday = 3, .period = 4, .subject = "", .grade = 4, .classNumber = 1},
        {.weekday = 4, .period = 3, .subject = "음악", .grade = 3, .classNumber = 2},
    };
    for (const SpecialistTimetableEntry& entry : entries)
        test::await(container.read(specialistTimetableRepositoryProvider)->upsert(entry, 1));
    ASSERT_TRUE(settled());
    takeScreenshots(QStringLiteral("dashboard-specialist"), [&] { return app.get(); });
}

}  // namespace
}  // namespace quillory
