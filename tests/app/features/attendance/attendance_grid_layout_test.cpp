#include "app/features/attendance/widgets/attendance_grid_layout.h"

#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Layout = AttendanceGridLayout;
using test::pupil;

// March 2026: 22 weekdays, Monday the 2nd a public holiday, so 21 teaching days from Tuesday the 3rd.
constexpr int kMarchTeachingDays = 21;

CustomHoliday schoolHoliday(const QDate& date) {
    return {CustomHoliday::buildId(date), QStringLiteral("재량휴업일"), date, {}};
}

Layout layoutOf(Layout::Inputs inputs) {
    if (inputs.year == 0) {
        inputs.year = 2026;
        inputs.month = 3;
    }
    if (inputs.attendance.id.isEmpty())
        inputs.attendance = AttendanceMonth::empty(
            QStringLiteral("%1-%2").arg(inputs.year).arg(inputs.month, 2, 10, QLatin1Char('0')));
    return Layout(std::move(inputs));
}

TEST(AttendanceGridLayoutTest, DayWidthFollowsTheWidthWithinItsLimits) {
    QList<CustomHoliday> everyWeekday;
    for (QDate day(2026, 3, 1); day.month() == 3; day = day.addDays(1))
        everyWeekday << schoolHoliday(day);
    const struct {
        int width;
        QList<CustomHoliday> holidays;
        int viewport;
        int dayWidth;
        int days;
    } cases[] = {
        {800, {}, 504, 34, kMarchTeachingDays},                 // 24 a day: kept at 34, scrolls
        {296 + 21 * 40 + 20, {}, 860, 40, kMarchTeachingDays},  // 40.95: rounded down
        {296 + 21 * 45, {}, 945, 45, kMarchTeachingDays},       // exactly 45
        {1500, {}, 1204, 56, kMarchTeachingDays},               // 57: kept at 56
        {200, {}, 0, 34, kMarchTeachingDays},                   // nothing left for days
        {1280, everyWeekday, 984, 34, 0},                       // no teaching day
    };
    for (const auto& c : cases) {
        const Layout layout = layoutOf({.width = c.width, .customHolidays = c.holidays});
        EXPECT_EQ(layout.viewportWidth(), c.viewport) << c.width;
        EXPECT_EQ(layout.dayWidth(), c.dayWidth) << c.width;
        EXPECT_EQ(layout.dayCount(), c.days) << c.width;
    }
}

TEST(AttendanceGridLayoutTest, ScrollsSidewaysOnlyWhenTheDaysDoNotFit) {
    const QList<Student> pupils{pupil("a", 1, "가"), pupil("b", 2, "나"), pupil("c", 3, "다")};
    const Layout narrow = layoutOf({.width = 800, .students = pupils});
    EXPECT_EQ(narrow.maxHorizontalOffset(), 21 * 34 - 504);
    EXPECT_EQ(narrow.maxVerticalOffset(46 + 38), 2 * 38);
    EXPECT_EQ(narrow.maxVerticalOffset(600), 0);
    const Layout wide = layoutOf({.width = 1500, .students = pupils});
    EXPECT_EQ(wide.maxHorizontalOffset(), 0);
}

TEST(AttendanceGridLayoutTest, WeeksStartOnMondaysAfterTheFirstTeachingDay) {
    const struct {
        int year;
        int month;
        QList<int> weekStarts;  // days of the month
    } cases[] = {
        {2026, 6, {8, 15, 22, 29}},  // 1 June is a Monday and the first teaching day: no line there
        {2026, 5, {4, 11, 18}},      // Monday 25 May is a holiday: that week has no line
        {2026, 3, {9, 16, 23, 30}},  // Monday 2 March is a holiday; Tuesday 3 opens the month
    };
    for (const auto& c : cases) {
        const Layout layout = layoutOf({.width = 1280, .year = c.year, .month = c.month});
        QList<int> starts;
        for (int column = 0; column < layout.dayCount(); ++column) {
            if (layout.startsWeek(column))
                starts << layout.teachingDays().at(column).day();
        }
        EXPECT_EQ(starts, c.weekStarts) << c.month;
    }
}

TEST(AttendanceGridLayoutTest, TodayOnlyInTheCurrentMonthOnATeachingDay) {
    const struct {
        QDate today;
        std::optional<int> day;
    } cases[] = {
        {QDate(2026, 3, 16), 16},
        {QDate(2026, 4, 16), std::nullopt},  // another month
        {QDate(2025, 3, 17), std::nullopt},  // the same month of another year
        {QDate(2026, 3, 14), std::nullopt},  // a Saturday has no column
    };
    for (const auto& c : cases) {
        const Layout layout = layoutOf({.width = 1280, .today = c.today});
        std::optional<int> day;
        if (const auto column = layout.todayColumn())
            day = layout.teachingDays().at(*column).day();
        EXPECT_EQ(day, c.day) << c.today.toString(Qt::ISODate).toStdString();
    }
}

TEST(AttendanceGridLayoutTest, TooltipJoinsTheLabelAndTheNoteThatApplies) {
    AttendanceMonth month = AttendanceMonth::empty("2026-03");
    month.marks["a"] = {{3, AttendanceMark::sickAbsent},
                        {4, AttendanceMark::unauthorizedLate},
                        {5, AttendanceMark::otherEarlyLeave}};
    month.notes["a"] = {{3, "감기"}, {4, ""}, {6, "<b>상담</b>"}};
    month.dayNotes = {{3, "현장체험학습"}, {4, "현장체험학습"}, {9, "학교 행사"}};
    const Layout layout = layoutOf({.width = 1280, .students = {pupil("a", 1, "가")}, .attendance = month});
    const struct {
        int day;
        QString tooltip;
    } cases[] = {
        {3, "질병결석 · 감기"},            // own note before the day note
        {4, "미인정지각 · 현장체험학습"},  // own note empty: the day note
        {5, "기타조퇴"},                   // no note: the label alone
        {6, "<b>상담</b>"},                // a note without a mark, kept as typed
        {9, "학교 행사"},                  // only the day note
        {10, ""},                          // neither
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.tooltipFor("a", c.day), c.tooltip) << c.day;
}

TEST(AttendanceGridLayoutTest, CountsLeaveOutWeekendsAndHolidays) {
    AttendanceMonth month = AttendanceMonth::empty("2026-03");
    month.marks["a"] = {
        {2, AttendanceMark::sickAbsent},           // public holiday
        {3, AttendanceMark::sickAbsent},           // counted
        {4, AttendanceMark::acknowledgedLate},     // counted
        {7, AttendanceMark::sickAbsent},           // Saturday
        {10, AttendanceMark::otherResult},         // the school's own holiday
        {11, AttendanceMark::unauthorizedResult},  // counted
        {12, AttendanceMark::otherEarlyLeave},     // counted
    };
    const Layout layout =
        layoutOf({.width = 1280,
                  .customHolidays = {schoolHoliday(QDate(2026, 3, 10)), schoolHoliday(QDate(2026, 4, 13))},
                  .students = {pupil("a", 1, "가"), pupil("b", 2, "나")},
                  .attendance = month});
    EXPECT_EQ(layout.dayCount(), kMarchTeachingDays - 1);  // April's holiday changes nothing
    EXPECT_EQ(layout.countsFor(0), (AttendanceCounts{.absent = 1, .earlyLeave = 1, .late = 1, .result = 1}));
    EXPECT_EQ(layout.countsFor(1), AttendanceCounts{});
    EXPECT_FALSE(layout.teachingDays().contains(QDate(2026, 3, 10)));
}

TEST(AttendanceGridLayoutTest, TapsReachNamesAndDayCellsOnly) {
    const Layout layout = layoutOf({.width = 800, .students = {pupil("a", 1, "가"), pupil("b", 2, "나")}});
    const int height = 46 + 2 * 38 + 20;
    const struct {
        QPoint point;
        int dx;
        int dy;
        Layout::Part part;
        int row;
        int column;
    } cases[] = {
        {{10, 60}, 0, 0, Layout::Part::none, -1, -1},  // a number
        {{50, 60}, 0, 0, Layout::Part::name, 0, -1},   // a name
        {{50, 100}, 0, 0, Layout::Part::name, 1, -1},
        {{50, 20}, 0, 0, Layout::Part::none, -1, -1},     // the corner
        {{120, 60}, 0, 0, Layout::Part::day, 0, 0},       // first day
        {{120, 60}, 34 * 3, 0, Layout::Part::day, 0, 3},  // scrolled sideways by three days
        {{120, 60}, 0, 38, Layout::Part::day, 1, 0},      // scrolled down by one row
        {{130, 20}, 0, 0, Layout::Part::none, -1, -1},    // a day header
        {{700, 60}, 0, 0, Layout::Part::none, -1, -1},    // the summary block
        {{120, 135}, 0, 0, Layout::Part::none, -1, -1},   // below the last pupil
    };
    for (const auto& c : cases) {
        const auto hit = layout.hitAt(c.point, c.dx, c.dy, height);
        EXPECT_EQ(hit.part, c.part) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(hit.row, c.row) << c.point.x() << "," << c.point.y();
        if (c.part == Layout::Part::day) {
            EXPECT_EQ(hit.column, c.column) << c.point.x() << "," << c.point.y();
        }
    }
}

}  // namespace
}  // namespace quillory
