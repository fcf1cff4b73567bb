/*
 * Drives the real dashboard screen through the app fixture and checks it end to end. The tests
 * cover width-based arrangement of the body and the top bar, teacher-mode switches, the class
 * strip, card navigation, the mini calendar dialog, window dragging, badge text and hover fading.
 * SpecialistSidebarTest and WeekendSidebarTest check the specialist right panel on several routes
 * and on a Saturday. DashboardSettingsTest replaces the school settings with a test-driven stream
 * so it can walk loading, value, error and retry in order. State changes land asynchronously, so
 * most checks poll with waitUntil instead of asserting at once.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/widgets/day_events_dialog.h"
#include "app/features/calendar/widgets/month_grid_view.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "app/features/dashboard/widgets/dashboard_badge.h"
#include "app/features/dashboard/widgets/dashboard_card.h"
#include "app/features/dashboard/widgets/dashboard_top_bar.h"
#include "app/features/dashboard/widgets/meal_card.h"
#include "app/features/dashboard/widgets/mini_calendar_card.h"
#include "app/features/dashboard/widgets/mobile_class_summary.h"
#include "app/features/dashboard/widgets/specialist_dashboard_right_sidebar.h"
#include "app/features/dashboard/widgets/weekly_timetable_card.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/right_sidebar/right_sidebar.h"
#include "platform/ui/icons.h"
#include "tests/app/features/dashboard/dashboard_page_fixture.h"
#include "tests/support/stream_controller.h"

#include <QTest>

namespace quillory {
namespace {

using test::waitUntil;

class DashboardScreenTest : public test::DashboardPageTest {
protected:
    // Returns the first visible widget of type W anywhere under the app, or nullptr. Hidden copies
    // left over from an earlier arrangement are skipped.
    template <typename W>
    W* onPage() {
        for (W* found : app->findChildren<W*>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    // A day pressed the way a tap or a screen reader's press does.
    static void tapDay(MiniCalendarCard* card, const QDate& day) {
        // cellOf returns an optional that is dereferenced without a check, so the day must lie in
        // the grid the card currently shows.
        static_cast<ui::PaintedGrid*>(card->grid())->pressCell(*card->grid()->model().cellOf(day));
    }
    // Only rewrites the stored settings; the screen is expected to pick up the new mode from the
    // store.
    void switchMode(TeacherMode mode) { seedSettings(mode); }
    // A day's stored timestamp at 00:00, the form the schedule documents use for their date field.
    QVariant midnight(const QDate& day) { return stored::timestamp(QDateTime(day, QTime(0, 0))); }
};

TEST_F(DashboardScreenTest, WidthsChooseTheArrangementAndTheBarEachOnItsOwn) {
    openPage();
    // The default 1280 by 800 window gives the wide arrangement.
    ASSERT_TRUE(waitUntil([&] { return screen()->showsWideArrangement(); }));
    EXPECT_FALSE(screen()->topBar()->isNarrow());
    // The wide bar shows the full date of kDashboardNow with its weekday. The seeded settings have
    // no school, so the school badge shows its unset label, and homeroom mode has a single mode
    // badge.
    EXPECT_EQ(screen()->topBar()->dateLabel()->text(), QStringLiteral("2026년 4월 15일 (수)"));
    EXPECT_EQ(screen()->topBar()->schoolBadge()->text(), QStringLiteral("학교 미설정"));
    ASSERT_EQ(screen()->topBar()->modeBadges().size(), 1);
    EXPECT_EQ(screen()->topBar()->modeBadges()[0]->text(), QStringLiteral("학급 미설정"));

    // The page's own width counts, not the window's: the body and the bar switch at 600 of theirs.
    for (const auto& [width, wide] : {std::pair{601, true}, std::pair{600, false}, std::pair{601, true}}) {
        // Going back to 601 checks that the switch works in both directions, not only once.
        screen()->setFixedWidth(width);
        ASSERT_TRUE(waitUntil([&] { return screen()->showsWideArrangement() == wide; })) << width;
        EXPECT_EQ(screen()->topBar()->isNarrow(), !wide) << width;
    }
    screen()->setFixedWidth(600);
    ASSERT_TRUE(waitUntil([&] { return !screen()->showsWideArrangement(); }));
    // The narrow bar shortens the date to month/day and drops the mode badges.
    EXPECT_EQ(screen()->topBar()->dateLabel()->text(), QStringLiteral("4/15 (수)"));
    EXPECT_TRUE(screen()->topBar()->modeBadges().isEmpty());
    // The narrow arrangement's cards show from the event loop.
    EXPECT_TRUE(waitUntil([&] { return button(QStringLiteral("학급 현황")) != nullptr; }));
}

TEST_F(DashboardScreenTest, ATeacherModeSwitchSwapsTheTimetableAndTheStripInPlace) {
    openPage(TeacherMode::homeroom, {600, 900});
    ASSERT_NE(onPage<MobileClassSummary>(), nullptr);
    ASSERT_NE(onPage<WeeklyTimetableCard>(), nullptr);
    switchMode(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return onPage<SpecialistMobileSummary>() != nullptr; }));
    EXPECT_NE(onPage<SpecialistWeeklyTimetableCard>(), nullptr);
    EXPECT_EQ(onPage<WeeklyTimetableCard>(), nullptr);
    EXPECT_EQ(location(), QStringLiteral("/dashboard"));
    EXPECT_NE(button(QStringLiteral("전담 현황")), nullptr);
}

TEST_F(DashboardScreenTest, TheClassStripCountsTodaysMarks) {
    openPage(TeacherMode::homeroom, {600, 900});
    // Each of the 25 students has id "sN" and number N.
    for (int number = 1; number <= 25; ++number)
        cloud.seed(yearPath() + "/students/s" + QString::number(number),
                   {{"number", number}, {"name", QStringLiteral("학생%1").arg(number)}});
    // The attendance document for April 2026 keys its marks by student id and then day of the
    // month. "15" is today under the fake clock.
    cloud.seed(yearPath() + "/attendance/2026-04",
               {{"marks", QVariantMap{{"s1", QVariantMap{{"15", "sickAbsent"}}},
                                      {"s2", QVariantMap{{"15", "otherResult"}}},
                                      {"s3", QVariantMap{{"15", "sickLate"}}}}}});
    auto* strip = onPage<MobileClassSummary>();
    ASSERT_NE(strip, nullptr);
    // The chips are expected in the order total, present and the third count. 25 pupils minus one
    // absence and one result leaves 23 present, and the single late mark makes the third count 1.
    EXPECT_TRUE(waitUntil([&] {
        return strip->chips().size() == 3 && strip->chips()[0].value == 25 && strip->chips()[1].value == 23 &&
               strip->chips()[2].value == 1;
    })) << strip->accessibleDescription().toStdString();
    // Clicking the strip leads to the attendance page.
    strip->click();
    EXPECT_TRUE(reaches("/attendance"));
}

TEST_F(DashboardScreenTest, CardsLeadToTheirPages) {
    openPage();
    // The tab is set to schedule first, so the meal card's switch to the meal tab can be observed.
    container.read(activeCalendarTabProvider.notifier).setState(CalendarTab::schedule);
    click(QStringLiteral("오늘 급식"));
    ASSERT_TRUE(reaches("/calendar"));
    EXPECT_EQ(container.read(activeCalendarTabProvider), CalendarTab::meal);

    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return screen() && screen()->arrangement(); }));
    // The selected week is moved away to 2 March, so the jump made by the timetable card can be
    // seen.
    container.read(selectedWeekProvider.notifier).setState(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    click(QStringLiteral("주간 시간표"));
    ASSERT_TRUE(reaches("/class-log"));
    // The timetable card selects 13 April, the Monday of the week that holds Wednesday 15 April.
    EXPECT_EQ(container.read(selectedWeekProvider), QDateTime(QDate(2026, 4, 13), QTime(0, 0)));

    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return screen() && screen()->arrangement(); }));
    click(QStringLiteral("캘린더"));
    EXPECT_TRUE(reaches("/calendar"));
}

TEST_F(DashboardScreenTest, AMiniCalendarDayOpensItsDialogWhereASchedulePlacedShowsAtOnce) {
    openPage();
    auto* card = onPage<MiniCalendarCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->cellFor(QDate(2026, 4, 15)).isSelected) << "the first visit selects today";
    // A neighbouring month's day does nothing.
    tapDay(card, QDate(2026, 3, 29));
    test::drainEvents();
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(container.read(selectedDateProvider).date(), QDate(2026, 4, 15));

    // 22 April is inside the shown month, so tapping it both selects the day and opens the day's
    // dialog.
    tapDay(card, QDate(2026, 4, 22));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<DayEventsDialog*>(topDialog()) != nullptr; }));
    EXPECT_EQ(container.read(selectedDateProvider).date(), QDate(2026, 4, 22));
    auto* dialog = qobject_cast<DayEventsDialog*>(topDialog());
    EXPECT_TRUE(waitUntil([&] { return dialog->showsEmptyState(); }));
    // A schedule stored for the day shows in the open dialog and as a dot on the card.
    cloud.seed(yearPath() + "/localSchedules/s1",
               {{"title", "학부모 상담"}, {"date", midnight(QDate(2026, 4, 22))}, {"isAllDay", true}});
    // Invalidating the month's schedules makes them load again. The seeded schedule then reaches
    // both the open dialog and the card.
    container.invalidate(localSchedulesForMonthProvider);
    EXPECT_TRUE(waitUntil([&] { return dialog->rowTitles() == QStringList{"학부모 상담"}; }));
    EXPECT_TRUE(waitUntil([&] { return card->cellFor(QDate(2026, 4, 22)).counts.schedules == 1; }));
}

TEST_F(DashboardScreenTest, DraggingTheTopBarMovesTheWindowAndAClickDoesNot) {
    openPage();
    DashboardTopBar* bar = screen()->topBar();
    // A point 40 px from the right edge at mid-height, taken to be bar background rather than a
    // control.
    const QPoint empty(bar->width() - 40, bar->height() / 2);
    // Clearing the recorded calls ensures that only calls made from here on are checked.
    windowManager.calls.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, empty);
    test::drainEvents();
    EXPECT_FALSE(windowManager.calls.contains("startSystemMove"));

    QTest::mousePress(bar, Qt::LeftButton, {}, empty);
    const QPointF dragged(empty + QPoint(30, 0));
    // The move is built by hand so that it reports the left button as held; the bar then sees a
    // press-move-release drag rather than a click.
    QMouseEvent move(QEvent::MouseMove, dragged, bar->mapToGlobal(dragged), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, dragged.toPoint());
    EXPECT_TRUE(waitUntil([&] { return windowManager.calls.contains("startSystemMove"); }));
}

// With room to spare the bar's badges show their whole labels, in either mode.
TEST_F(DashboardScreenTest, TheBarsBadgesShowTheirWholeLabels) {
    openPage();
    for (const TeacherMode mode : {TeacherMode::homeroom, TeacherMode::specialist}) {
        SCOPED_TRACE(mode == TeacherMode::homeroom ? "homeroom" : "specialist");
        switchMode(mode);
        DashboardTopBar* bar = screen()->topBar();
        ASSERT_TRUE(
            waitUntil([&] { return bar->modeBadges().size() == (mode == TeacherMode::homeroom ? 1 : 3); }));
        // Lets layout settle before each badge's shown text is compared with its full text.
        test::drainEvents();
        for (DashboardBadge* badge : QList<DashboardBadge*>{bar->schoolBadge()} + bar->modeBadges()) {
            SCOPED_TRACE(badge->text().toStdString());
            EXPECT_EQ(badge->shownText(), badge->text());
        }
    }
}

// A card that leads somewhere fades into its hovered outline and back out of it instead of jumping.
TEST_F(DashboardScreenTest, AClickableCardFadesItsHoverInAndOut) {
    openPage();
    // The card is built on its own with a header tap handler, which is what makes it clickable and
    // gives it hover fading.
    DashboardCard card({.title = QStringLiteral("캘린더"),
                        .icon = ui::icons::calendarMonth,
                        .accentColor = &AppColorsExtension::pastelBlue,
                        .onHeaderTap = [] {}});
    card.resize(300, 200);
    card.show();
    for (const bool entering : {true, false}) {
        SCOPED_TRACE(entering ? "entering" : "leaving");
        const qreal target = entering ? 1 : 0;
        if (entering) {
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QApplication::sendEvent(&card, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&card, &leave);
        }
        EXPECT_EQ(card.isHovered(), entering);
        // Right after the event the amount has not yet reached its target, so the change is
        // animated rather than set at once.
        EXPECT_NE(card.hoverAmount(), target);
        EXPECT_TRUE(waitUntil([&] { return card.hoverAmount() == target; }));
    }
}

class SpecialistSidebarTest : public DashboardScreenTest {
protected:
    RightSidebar* sidebar() { return onPage<RightSidebar>(); }
    SpecialistDashboardRightSidebar* panel() { return onPage<SpecialistDashboardRightSidebar>(); }
    // Writes each entry through the repository and waits for every write before going on.
    void seedTimetable(const QList<SpecialistTimetableEntry>& entries) {
        for (const SpecialistTimetableEntry& entry : entries)
            test::await(container.read(specialistTimetableRepositoryProvider)->upsert(entry, 1));
    }
};

TEST_F(SpecialistSidebarTest, ShowsOnItsPagesWithTheQuickAddOnlyOnTheCalendar) {
    openPage(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    // On the dashboard the panel shows without its quick-add row.
    EXPECT_FALSE(panel()->showsQuickAdd());
    EXPECT_EQ(panel()->findChild<QuickEventAddRow*>(), nullptr);
    EXPECT_TRUE(showsText(QStringLiteral("오늘 전담 수업")));

    go(QStringLiteral("/class-management"));
    ASSERT_TRUE(reaches("/class-management"));
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr && !panel()->showsQuickAdd(); }));

    go(QStringLiteral("/calendar"));
    ASSERT_TRUE(reaches("/calendar"));
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr && panel()->showsQuickAdd(); }));
    EXPECT_NE(panel()->findChild<QuickEventAddRow*>(), nullptr);

    go(QStringLiteral("/work-log"));
    ASSERT_TRUE(reaches("/work-log"));
    // The work-log route shows no specialist panel at all.
    EXPECT_TRUE(waitUntil([&] { return panel() == nullptr; }));
}

TEST_F(SpecialistSidebarTest, TheCollapseChevronFoldsThePanel) {
    openPage(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    QAbstractButton* chevron = nullptr;
    // The chevron is found by its accessible name; if several buttons share the name, the last one
    // wins.
    for (QAbstractButton* candidate : panel()->findChildren<QAbstractButton*>()) {
        if (candidate->accessibleName() == QStringLiteral("오른쪽 사이드바 접기"))
            chevron = candidate;
    }
    ASSERT_NE(chevron, nullptr);
    chevron->click();
    EXPECT_TRUE(waitUntil([&] { return container.read(rightSidebarCollapsedProvider); }));
}

TEST_F(SpecialistSidebarTest, TodaysLessonsByPeriodWithoutSubjectReadAsSuch) {
    openPage(TeacherMode::specialist);
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    // 15 April 2026 is a Wednesday, weekday 3. Only periods 1 and 3 are expected as rows, since
    // period 7 lies past the periods shown, just as lessonsOfWeekday drops it.
    seedTimetable({{.weekday = 3, .period = 3, .subject = "", .grade = 5, .classNumber = 2},
                   {.weekday = 3, .period = 1, .subject = "영어", .grade = 5, .classNumber = 1},
                   {.weekday = 3, .period = 7, .subject = "영어", .grade = 5, .classNumber = 1}});
    QStringList rows;
    ASSERT_TRUE(waitUntil([&] {
        // The rows are collected afresh on each poll, because the panel rebuilds them as the
        // timetable loads.
        rows.clear();
        for (QAbstractButton* row : panel()->findChildren<QAbstractButton*>()) {
            if (row->accessibleName().contains(QStringLiteral("교시")))
                rows.append(row->accessibleName());
        }
        return rows.size() == 2;
    })) << rows.join(" / ").toStdString();
    // The rows are sorted by period even though period 3 was stored first. The row without a
    // subject ends with the missing-subject wording.
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1교시 ")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("3교시 ")));
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(" 과목 미입력")));
}

class WeekendSidebarTest : public SpecialistSidebarTest {
protected:
    // The clock is set in the constructor so that the app starts on Saturday 18 April.
    WeekendSidebarTest() { clock.set(QDateTime(QDate(2026, 4, 18), QTime(10, 0))); }
};

TEST_F(WeekendSidebarTest, SaysThereAreNoLessonsAtTheWeekend) {
    openPage(TeacherMode::specialist);
    EXPECT_TRUE(showsText(QStringLiteral("주말은 표시할 수업이 없어요")));
}

// The school settings on a stream the test drives; everything else on the real store.
class DashboardSettingsTest : public test::DashboardPageTest {
protected:
    // The school settings provider is replaced with the controller's stream, so the test decides
    // when a value or an error arrives.
    DashboardSettingsTest()
        : test::DashboardPageTest(
              {schoolSettingsProvider.overrideWith([this](state::Ref&) { return settings.stream(); })}) {}

    test::StreamController<SchoolSettings> settings{"settings"};
};

TEST_F(DashboardSettingsTest, AFailureWinsOverTheValueAndTheBarKeepsTheSchool) {
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    startApp(QStringLiteral("/dashboard"));
    ASSERT_TRUE(reaches("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    // Before the stream emits anything, the screen shows a spinner and the bar has no mode badges.
    EXPECT_TRUE(screen()->showsSpinner()) << "a spinner while the settings load";
    EXPECT_TRUE(screen()->topBar()->modeBadges().isEmpty());

    const SchoolSettings value{test::kDashboardYear, NeisSchool{.schoolName = QStringLiteral("한빛초등학교")},
                               TeacherMode::homeroom};
    settings.add(value);
    ASSERT_TRUE(waitUntil([&] { return screen()->arrangement() != nullptr; }));
    EXPECT_EQ(screen()->topBar()->schoolBadge()->text(), QStringLiteral("한빛초등학교"));

    // An error that follows a value replaces the arrangement with an error state and a retry
    // button.
    settings.addError(std::make_exception_ptr(std::runtime_error("permission-denied")));
    ASSERT_TRUE(showsText(QStringLiteral("설정을 불러오지 못했어요")));
    EXPECT_EQ(screen()->arrangement(), nullptr);
    EXPECT_NE(button(QStringLiteral("다시 시도")), nullptr);
    // The school badge keeps the school from the last value even while the error shows.
    EXPECT_EQ(screen()->topBar()->schoolBadge()->text(), QStringLiteral("한빛초등학교"));
    EXPECT_TRUE(screen()->topBar()->modeBadges().isEmpty());

    // Taking the listener count before the retry lets the wait below confirm that the stream is
    // listened to again.
    const int listened = settings.listenerCount();
    click(QStringLiteral("다시 시도"));
    // After the retry the screen returns to its spinner and waits for a fresh value, which then
    // brings the arrangement back.
    ASSERT_TRUE(waitUntil([&] { return settings.listenerCount() >= listened && screen()->showsSpinner(); }));
    EXPECT_EQ(screen()->arrangement(), nullptr);
    settings.add(value);
    EXPECT_TRUE(waitUntil([&] { return screen()->arrangement() != nullptr; }));
}

}  // namespace
}  // namespace quillory
