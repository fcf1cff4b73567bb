/*
 * Runs the right sidebar inside the whole app, on a fake cloud store and a fake clock set to a
 * Monday morning, and checks what each section shows. That covers today's class summary, missing
 * attendance papers and marking them submitted, the delayed student search, recent work logs,
 * upcoming dates and elision in a small window. It also covers the collapse toggle, the demo
 * account's write block, and how damaged or failing data is reported. Tests seed the store or
 * write through repositories before startApp, then poll with waitUntil, since loading and
 * rendering finish later. Failure cases build their own provider container and scope around a bare
 * panel instead of the app.
 */
#include "app/shared/widgets/right_sidebar/right_sidebar.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/home/view/home_shell.h"
#include "app/features/home/widgets/shell_body.h"
#include "app/shared/widgets/right_sidebar/default_right_sidebar.h"
#include "app/shared/widgets/right_sidebar/student_search_section.h"
#include "platform/ui/spinner.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"

#include <QPushButton>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// Every mark and date in the tests is placed relative to this one Monday.
const QDate kMonday(2026, 3, 16);

class RightSidebarTest : public test::AppTest {
protected:
    // Each test gets a newly signed-in user; skipLegacyMigration is called for that uid before any
    // data is seeded.
    void SetUp() override {
        test::AppTest::SetUp();
        uid = cloud.signInNewUser(QStringLiteral("kim@school.kr")).uid;
        skipLegacyMigration(uid);
    }

    // Seeds pupils s1 to sN in the 2026 school year with numbers 1 to N. Names beyond the list
    // fall back to a numbered default. The third name contains a digit, so a search for "3"
    // matches a name as well as a number.
    void addStudents(int count) {
        static const QStringList names{"김하늘", "이바다", "박3호", "최구름", "정하늘", "한별", "윤하늘"};
        for (int number = 1; number <= count; ++number) {
            cloud.seed(QStringLiteral("users/%1/years/2026/students/s%2").arg(uid).arg(number),
                       {{"name", names.value(number - 1, QStringLiteral("학생%1").arg(number))},
                        {"grade", 3},
                        {"classNumber", 2},
                        {"number", number}});
        }
    }
    // Writes one day's mark through the app's attendance repository instead of seeding raw data,
    // so the stored shape is the app's own. The docs value is passed through unchanged, nullopt
    // included.
    void mark(int number, const QDate& day, AttendanceMark mark, std::optional<AttendanceDocs> docs = {},
              const QString& note = {}) {
        await(container.read(attendanceRepositoryProvider)
                  ->setRangeForStudent(QStringLiteral("s%1").arg(number), day, day, mark, note, docs));
    }
    // An own schedule on Wednesday afternoon.
    void addWednesdaySchedule(const QString& title) {
        await(container.read(localScheduleRepositoryProvider)
                  ->addSchedule({.title = title,
                                 .date = QDateTime(kMonday.addDays(2), QTime(0, 0)),
                                 .startTime = QDateTime(kMonday.addDays(2), QTime(15, 0)),
                                 .endTime = QDateTime(kMonday.addDays(2), QTime(16, 0)),
                                 .colorHex = QStringLiteral("#A0C4FF")}));
    }
    // A parents' meeting on Wednesday, and a school event that began yesterday and still runs (listed
    // under its first day).
    void addUpcomingDates() {
        addWednesdaySchedule(QStringLiteral("학부모 상담"));
        await(container.read(schoolEventRepoProvider)
                  ->add({.title = QStringLiteral("과학 주간"),
                         .date = kMonday.addDays(-1),
                         .endDate = kMonday.addDays(1)}));
    }
    // Returns null until the shell has built the sidebar, which is why the waits test it first.
    RightSidebar* sidebar() { return shown<RightSidebar>(); }
    // The visible rows of the missing-papers section, as read out.
    QStringList missingRows() {
        // Each missing-paper row is a button whose accessible name is the row text plus a fixed
        // suffix. Stripping the suffix gives the row text, and hidden rows are left out.
        QStringList rows;
        for (QPushButton* row : sidebar()->findChildren<QPushButton*>()) {
            if (row->isVisible() && row->accessibleName().endsWith(QStringLiteral(" 제출 완료로 표시")))
                rows.append(row->accessibleName().chopped(QStringLiteral(" 제출 완료로 표시").size()));
        }
        return rows;
    }
    // Matches exactly, either a visible widget's accessible name or a visible label's text, and
    // keeps polling until one matches or waitUntil gives up.
    bool sidebarShows(const QString& text) {
        return waitUntil([&] {
            for (QWidget* widget : sidebar()->findChildren<QWidget*>()) {
                if (!widget->isVisible())
                    continue;
                if (widget->accessibleName() == text)
                    return true;
                if (auto* label = qobject_cast<QLabel*>(widget); label && label->text() == text)
                    return true;
            }
            return false;
        });
    }

    // Nine o'clock on the Monday, so "today" in every section is that Monday.
    test::FakeClock clock{QDateTime(kMonday, QTime(9, 0))};
    QString uid;
};

TEST_F(RightSidebarTest, SummarisesTodaysClass) {
    addStudents(5);
    // A sick absence, a lateness, and an absence of a pupil no longer on the roster.
    cloud.seed(QStringLiteral("users/%1/years/2026/attendance/2026-03").arg(uid),
               {{"marks", QVariantMap{{"s1", QVariantMap{{"16", "sickAbsent"}}},
                                      {"s2", QVariantMap{{"16", "otherLate"}}},
                                      {"gone", QVariantMap{{"16", "unauthorizedAbsent"}}}}}});
    startApp();
    ASSERT_TRUE(
        waitUntil([&] { return sidebar() && sidebar()->content() == RightSidebarContent::homeroomDefault; }));
    // Five pupils, one sick and one late, leave three present: lateness lowers the present count
    // without being an absence.
    EXPECT_TRUE(sidebarShows(QStringLiteral("총원 5명")));
    // The pupil who left counts in neither.
    EXPECT_TRUE(sidebarShows(QStringLiteral("출석 3명")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("결석 1명")));
}

TEST_F(RightSidebarTest, AnEmptyRosterAndEmptyListsSaySo) {
    // With no data at all, every section must show its empty text.
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() != nullptr; }));
    EXPECT_TRUE(sidebarShows(QStringLiteral("등록된 학생이 없어요")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("업무일지가 없어요")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("다가오는 일정 없음")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("미제출 출결 서류 없음")));
}

TEST_F(RightSidebarTest, MissingPapersAreMarkedSubmittedWithOneTap) {
    addStudents(3);
    const QDate friday = kMonday.addDays(-3);
    // The Friday mark carries a note, so the later check can show that marking papers submitted
    // keeps notes.
    mark(1, friday, AttendanceMark::sickAbsent, std::nullopt, QStringLiteral("병원 진료"));
    mark(1, kMonday, AttendanceMark::sickAbsent);
    mark(2, kMonday, AttendanceMark::acknowledgedAbsent, AttendanceDocs{.reportDoc = true});
    startApp();
    // The Friday and Monday marks join into one range over the weekend. The second pupil already
    // has the report, so only the application is missing.
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 2; }));
    EXPECT_EQ(missingRows(), (QStringList{"1. 김하늘 · 3/13~3/16 결석신고서", "2. 이바다 · 3/16 신청서"}));

    // One tap covers the whole range, so both the Friday and the Monday record get the sick paper.
    button(QStringLiteral("1. 김하늘 · 3/13~3/16 결석신고서 제출 완료로 표시"))->click();
    ASSERT_TRUE(waitUntil([&] { return missingRows() == QStringList{"2. 이바다 · 3/16 신청서"}; }));
    // The month is read back from the cloud store rather than from app state, so the check covers
    // what was actually written.
    const AttendanceMonth march = AttendanceMonth::fromFirestore(
        await(cloud.db().doc(QStringLiteral("users/%1/years/2026/attendance/2026-03").arg(uid)).get()));
    EXPECT_EQ(march.markOf("s1", 13), AttendanceMark::sickAbsent);
    EXPECT_TRUE(march.docsOf("s1", 13).sickDoc);
    EXPECT_TRUE(march.docsOf("s1", 16).sickDoc);
    EXPECT_EQ(march.personalNoteOf("s1", 13), QStringLiteral("병원 진료"));  // the note stays

    button(QStringLiteral("2. 이바다 · 3/16 신청서 제출 완료로 표시"))->click();
    EXPECT_TRUE(sidebarShows(QStringLiteral("미제출 출결 서류 없음")));
}

TEST_F(RightSidebarTest, AFailedWriteWhileMarkingPapersIsReportedAndStopsTheRest) {
    addStudents(1);
    const QDate friday = kMonday.addDays(-3);
    mark(1, friday, AttendanceMark::sickAbsent);
    mark(1, kMonday, AttendanceMark::sickAbsent);
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 1; }));
    // The range is written day by day, so the Friday write lands and the Monday one does not.
    // Marking stops there, the message bar reports the failure, and the row narrows to Monday
    // alone.
    cloud.faults().failCommit(2);  // Friday is written, Monday is not
    button(QStringLiteral("1. 김하늘 · 3/13~3/16 결석신고서 제출 완료로 표시"))->click();
    EXPECT_TRUE(
        waitUntil([&] { return messageBarText().startsWith(QStringLiteral("서류 제출 표시 실패: ")); }));
    EXPECT_TRUE(waitUntil([&] { return missingRows() == QStringList{"1. 김하늘 · 3/16 결석신고서"}; }));
}

TEST_F(RightSidebarTest, SevenRangesShowSixAndCountTheRest) {
    addStudents(7);
    for (int number = 1; number <= 7; ++number)
        mark(number, kMonday, AttendanceMark::sickAbsent);
    startApp();
    // Seven single-day ranges: six rows are shown and the overflow line counts the seventh.
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 6; }));
    EXPECT_TRUE(sidebarShows(QStringLiteral("+1건 더")));
}

TEST_F(RightSidebarTest, TheStudentSearchWaitsForAPauseAndKeepsItsText) {
    addStudents(7);
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() && field("학생 검색"); }));
    type("학생 검색", "3");
    // Typing alone does not update the query; it changes only after a pause, so the read right
    // after typing still sees the empty query.
    EXPECT_EQ(container.read(studentSearchQueryProvider), QString());  // not before the pause
    ASSERT_TRUE(waitUntil([&] { return container.read(studentSearchQueryProvider) == QStringLiteral("3"); }));
    EXPECT_TRUE(sidebarShows(QStringLiteral("3번 박3호")));

    // One syllable shared by several names lists every pupil who has it.
    type("학생 검색", "하늘");
    EXPECT_TRUE(sidebarShows(QStringLiteral("7번 윤하늘")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("1번 김하늘")));

    // The panel is made anew on the class log's page and back; the text survives.
    go(QStringLiteral("/class-log"));
    ASSERT_TRUE(waitUntil([&] { return sidebar()->content() == RightSidebarContent::homeroomClassLog; }));
    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return field("학생 검색") != nullptr; }));
    EXPECT_EQ(field("학생 검색")->text(), QStringLiteral("하늘"));

    type("학생 검색", "없는이름");
    EXPECT_TRUE(sidebarShows(QStringLiteral("검색 결과가 없어요")));

    // A syllable still being composed is searched for as shown.
    type("학생 검색", "");
    // Sends preedit text without committing it. The query must follow the composing text, so it
    // ends up as the last preedit shown.
    test::sendInputMethod(field("학생 검색"), {{"", "ㅇ"}, {"", "윤"}});
    ASSERT_TRUE(
        waitUntil([&] { return container.read(studentSearchQueryProvider) == QStringLiteral("윤"); }));
    EXPECT_TRUE(sidebarShows(QStringLiteral("7번 윤하늘")));
}

TEST_F(RightSidebarTest, ListsTheLatestWorkLogsAndUpcomingDates) {
    // Ten entries a minute apart. The tenth has no title, to show the placeholder, and the ninth
    // is completed with a category, to show the completed suffix. The "+2" line means eight of the
    // ten are listed.
    for (int i = 1; i <= 10; ++i) {
        WorkLogEntry entry;
        entry.title = i == 10 ? QString() : QStringLiteral("업무 %1").arg(i);
        entry.createdAt = QDateTime(kMonday, QTime(8, i));
        entry.isCompleted = i == 9;
        entry.category = i == 9 ? QStringLiteral("행정") : QString();
        await(container.read(workLogRepositoryProvider)->add(entry));
    }
    addUpcomingDates();
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() != nullptr; }));
    EXPECT_TRUE(sidebarShows(QStringLiteral("(제목 없음)")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("업무 9 (완료)")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("+2개 더")));
    EXPECT_TRUE(sidebarShows(QStringLiteral("3/18 (수) 학부모 상담")));
    // The school event began the day before the Monday and still runs, and it is listed under its
    // first day.
    EXPECT_TRUE(sidebarShows(QStringLiteral("3/15 (일) 과학 주간")));
}

TEST_F(RightSidebarTest, ASmallWindowCutsLongTextWithAnEllipsis) {
    addStudents(3);
    mark(1, kMonday, AttendanceMark::sickAbsent);
    for (const QString& title : {QStringLiteral("2학기 현장체험학습 가정통신문 발송 및 동의서 회수 확인"),
                                 QStringLiteral("교육과정 평가계획 수정본 교무부 제출")}) {
        WorkLogEntry entry;
        entry.title = title;
        entry.createdAt = QDateTime(kMonday, QTime(8, 0));
        entry.category = QStringLiteral("교무 행정");
        await(container.read(workLogRepositoryProvider)->add(entry));
    }
    addWednesdaySchedule(QStringLiteral("학부모 상담 주간 운영 계획 협의회 및 자료 준비"));
    // A window of 1024 by 700 leaves the sidebar too narrow for the long work-log and schedule
    // titles.
    startApp(QStringLiteral("/dashboard"), {1024, 700});
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 1; }));
    // Waiting for the schedule's full text, matched by accessible name or label text, makes sure
    // the upcoming section has loaded before labels are measured.
    ASSERT_TRUE(sidebarShows(QStringLiteral("3/18 (수) 학부모 상담 주간 운영 계획 협의회 및 자료 준비")));
    test::drainEvents();

    // Every one-line label either fits its room or ends in "…".
    int checked = 0;
    for (QLabel* label : sidebar()->findChildren<QLabel*>()) {
        // Hidden, wrapped, empty and image labels are skipped, since they have no one-line text to
        // fit.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        ++checked;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_TRUE(needed <= label->contentsRect().width() || label->text().endsWith(QChar(0x2026)))
            << label->text().toStdString() << " needs " << needed << " of " << label->contentsRect().width();
    }
    // Keeps the check from passing when hardly any labels were measured.
    EXPECT_GT(checked, 5);
}

TEST_F(RightSidebarTest, TheChevronCollapsesThePanelAndItIsRemembered) {
    startApp();
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("오른쪽 사이드바 접기")) != nullptr; }));
    click(QStringLiteral("오른쪽 사이드바 접기"));
    // The collapsed flag is kept both in the provider and in preferences under
    // right_sidebar_collapsed.
    EXPECT_TRUE(waitUntil([&] { return container.read(rightSidebarCollapsedProvider); }));
    EXPECT_TRUE(
        waitUntil([&] { return preferences.getBool(QStringLiteral("right_sidebar_collapsed")) == true; }));
}

TEST_F(RightSidebarTest, TheDemoAccountCannotMarkPapers) {
    cloud.signOut();
    uid = cloud.signInDemo().uid;
    // The demo account's data sits at paths without the year segment.
    cloud.seed(QStringLiteral("users/%1/students/s1").arg(uid), {{"name", "김하늘"}, {"number", 1}});
    cloud.seed(QStringLiteral("users/%1/attendance/2026-03").arg(uid),
               {{"marks", QVariantMap{{"s1", QVariantMap{{"16", "sickAbsent"}}}}}});
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 1; }));
    button(QStringLiteral("1. 김하늘 · 3/16 결석신고서 제출 완료로 표시"))->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    // The short wait gives any write that got through time to remove the row before the count is
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(missingRows().size(), 1);
}

// Found by a probe: one attendance month with a mark stored as a number made "미제출 출결 서류" spin for
// ever, and then fail as a whole. The damaged mark is left out, the rest of the month shows, and the
// window says that a record was left out.
TEST_F(RightSidebarTest, AWronglyTypedMarkLeavesTheRestOfTheMonthShown) {
    // A mark stored as a number for one pupil must be left out on its own. The other pupil's row
    // still shows, no spinner keeps turning, the summary still loads, and a message counts one
    // record that could not be read.
    addStudents(3);
    cloud.seed(
        QStringLiteral("users/%1/years/2026/attendance/2026-03").arg(uid),
        {{"marks", QVariantMap{{"s1", QVariantMap{{"16", 5}}}, {"s2", QVariantMap{{"16", "sickAbsent"}}}}}});
    startApp();
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 1; }));
    EXPECT_EQ(missingRows(), QStringList{"2. 이바다 · 3/16 결석신고서"});
    for (ui::Spinner* spinner : sidebar()->findChildren<ui::Spinner*>())
        EXPECT_FALSE(spinner->isVisible());
    EXPECT_TRUE(sidebarShows(QStringLiteral("총원 3명")));
    EXPECT_TRUE(showsMessage(
        QStringLiteral("손상되어 읽을 수 없는 기록 1건을 빼고 보여 드려요. 나머지 기록은 그대로예요.")));
}

// Every section that waits on a provider shows that provider's failure: its own text, "불러오기 실패", or
// (the upcoming dates, whose failed sources count as empty) its empty text; no spinner is left turning.
TEST_F(RightSidebarTest, EverySectionShowsItsProvidersFailure) {
    // Each override gets its own exception_ptr from the same factory.
    const auto failure = [] {
        return std::make_exception_ptr(cloud::CloudError(QStringLiteral("data-loss"), QString()));
    };
    // Every data source the default panel reads is overridden with an error, except today's
    // attendance, which is an empty map, and preferences, which stay real. This lets the panel's
    // failure texts be checked without the app.
    state::ProviderContainer failing{{
        sharedPreferencesProvider.overrideWithValue(&preferences),
        studentsProvider.overrideWithValue(state::AsyncValue<QList<Student>>::error(failure())),
        allMonthsAttendanceProvider.overrideWithValue(
            state::AsyncValue<QList<AttendanceMonth>>::error(failure())),
        recentWorkLogsProvider.overrideWithValue(state::AsyncValue<QList<WorkLogEntry>>::error(failure())),
        upcomingLocalEventsProvider.overrideWithValue(
            state::AsyncValue<QList<CalendarEvent>>::error(failure())),
        upcomingLocalSchedulesProvider.overrideWithValue(
            state::AsyncValue<QList<LocalSchedule>>::error(failure())),
        allSchoolEventsProvider.overrideWithValue(state::AsyncValue<QList<SchoolEvent>>::error(failure())),
        todayAttendanceProvider.overrideWithValue(QMap<QString, AttendanceMark>()),
    }};
    state::ProviderScope inner{failing};
    DefaultRightSidebar panel(false);
    panel.resize(260, 900);
    panel.show();
    test::drainEvents();
    QStringList shown;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isVisible())
            shown << label->text();
    }
    // Two sections share the generic failure text. Work logs have their own text, and upcoming
    // dates show their empty text because failed sources count as empty.
    EXPECT_EQ(shown.count(QStringLiteral("불러오기 실패")), 2) << "the class summary and the missing papers";
    EXPECT_TRUE(shown.contains(QStringLiteral("업무일지를 불러올 수 없어요")));
    EXPECT_TRUE(shown.contains(QStringLiteral("다가오는 일정 없음")));
    for (ui::Spinner* spinner : panel.findChildren<ui::Spinner*>())
        EXPECT_FALSE(spinner->isVisible());

    // The query is set directly on its notifier; with students failed, the search still shows its
    // no-results text.
    failing.read(studentSearchQueryProvider.notifier).setState(QStringLiteral("김"));
    test::drainEvents();
    bool noResults = false;
    for (QLabel* label : panel.findChildren<QLabel*>())
        noResults =
            noResults || (label->isVisible() && label->text() == QStringLiteral("검색 결과가 없어요"));
    EXPECT_TRUE(noResults);
}

TEST_F(RightSidebarTest, FailedSettingsOfferARetry) {
    state::ProviderContainer failing{
        {schoolSettingsProvider.overrideWithValue(state::AsyncValue<SchoolSettings>::error(
            std::make_exception_ptr(cloud::CloudError(QStringLiteral("permission-denied"), QString()))))}};
    state::ProviderScope inner{failing};
    RightSidebar panel;
    panel.resize(240, 600);
    panel.show();
    // With settings failed, the error content is chosen at once, and the first button found must
    // be the retry.
    EXPECT_EQ(panel.content(), RightSidebarContent::settingsError);
    ASSERT_NE(panel.findChild<QPushButton*>(), nullptr);
    EXPECT_EQ(panel.findChild<QPushButton*>()->text(), QStringLiteral("다시 시도"));
}

// Found by a probe: a settings document with a wrongly typed field made the sidebar of every page, and the
// dashboard, blame the network or permissions. They now say that the stored settings are damaged.
TEST_F(RightSidebarTest, AWronglyTypedSettingsDocumentIsCalledDamagedNotANetworkFault) {
    // schoolYear stored as a string is a wrongly typed field. Both the sidebar and the dashboard
    // must call the settings damaged, and neither network nor permission wording may appear.
    cloud.seed(QStringLiteral("users/%1/settings/school").arg(uid), {{"schoolYear", "2026"}});
    startApp();
    ASSERT_TRUE(
        waitUntil([&] { return sidebar() && sidebar()->content() == RightSidebarContent::settingsError; }));
    const auto visibleLabels = [&](const QString& text) {
        int count = 0;
        for (QLabel* label : app->findChildren<QLabel*>())
            count += label->isVisible() && label->text() == text;
        return count;
    };
    EXPECT_TRUE(waitUntil([&] {
        return visibleLabels(QStringLiteral("저장된 데이터가 손상되어 읽을 수 없어요")) == 2;
    })) << "the sidebar and the dashboard";
    EXPECT_EQ(visibleLabels(QStringLiteral("네트워크 또는 권한 문제일 수 있어요.")), 0);
    EXPECT_EQ(visibleLabels(QStringLiteral("네트워크나 권한 문제로 학교 설정을 받아오지 못했어요.")), 0);
}

TEST_F(RightSidebarTest, Screenshots) {
    // Runs only when a screenshot directory is set in the environment; otherwise the test is
    // skipped.
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    addStudents(7);
    const QDate friday = kMonday.addDays(-3);
    mark(1, friday, AttendanceMark::sickAbsent);
    mark(1, kMonday, AttendanceMark::sickAbsent);
    mark(3, kMonday, AttendanceMark::acknowledgedAbsent);
    mark(5, kMonday, AttendanceMark::sickLate);
    for (const QString& title :
         {QStringLiteral("현장체험학습 가정통신문 발송"), QStringLiteral("학부모 상담 주간 일정 정리"),
          QStringLiteral("교육과정 평가계획 제출")}) {
        WorkLogEntry entry;
        entry.title = title;
        entry.createdAt = QDateTime(kMonday, QTime(8, 0));
        entry.category = title.startsWith(QStringLiteral("교육")) ? QStringLiteral("교무") : QString();
        entry.isCompleted = title.startsWith(QStringLiteral("현장"));
        await(container.read(workLogRepositoryProvider)->add(entry));
    }
    addUpcomingDates();
    startApp();
    // Three rows are expected: the Friday-to-Monday range for pupil 1, and the application and
    // report for pupil 3. Pupil 5's sick lateness needs no paper.
    ASSERT_TRUE(waitUntil([&] { return sidebar() && missingRows().size() == 3; }));
    type("학생 검색", "하늘");
    ASSERT_TRUE(sidebarShows(QStringLiteral("1번 김하늘")));
    takeScreenshots(QStringLiteral("right-sidebar"), [&] { return sidebar(); });
    takeScreenshots(QStringLiteral("dashboard-with-right-sidebar"), [&] { return app.get(); });
}

}  // namespace
}  // namespace quillory
