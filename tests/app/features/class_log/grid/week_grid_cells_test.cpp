#include "app/features/class_log/utils/week_grid_cells.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::clearedEntry;
using test::logEntry;
using test::periodEvent;
using test::schoolEvent;
using test::timetableCell;

constexpr int kMaxPeriods = 6;
const QDate kMonday(2026, 3, 2);

ClassLogEntry lesson(int weekday, int period, const QString& subject, const QString& unit,
                     const QString& activity) {
    ClassLogEntry entry = logEntry(kMonday.addDays(weekday - 1), period, subject);
    entry.unit = unit;
    entry.activity = activity;
    return entry;
}

// Mon: a block of three, then a fourth lesson of another unit, and a record in period 7 beside an equal 6.
// Tue: a planned block of two and a planned specialist period. Wed: an all-day event beside a campaign that
// takes no period. Thu: an event for period 3 only between planned and saved lessons. Fri: a cleared period
// between two equal lessons.
WeekGridInput weekInput() {
    WeekGridInput input;
    input.monday = kMonday;
    input.maxPeriods = kMaxPeriods;
    input.rowCount = 7;
    input.records = {
        lesson(1, 1, "국어", "1단원", "읽기"), lesson(1, 2, "국어", "1단원", "읽기"),
        lesson(1, 3, "국어", "1단원", "읽기"), lesson(1, 4, "국어", "2단원", "읽기"),
        lesson(1, 6, "영어", "", ""),          lesson(1, 7, "영어", "", ""),
        lesson(4, 3, "음악", "", ""),          lesson(4, 4, "음악", "", ""),
        lesson(5, 1, "국어", "3단원", ""),     clearedEntry(kMonday.addDays(4), 2),
        lesson(5, 3, "국어", "3단원", ""),
    };
    input.timetable = {timetableCell(2, 1, "수학"),       timetableCell(2, 2, "수학"),
                       timetableCell(2, 3, "과학", true), timetableCell(3, 1, "과학"),
                       timetableCell(3, 2, "과학"),       timetableCell(4, 2, "체육"),
                       timetableCell(4, 4, "체육"),       timetableCell(2, 7, "미술")};
    SchoolEvent sports = schoolEvent("운동회", kMonday.addDays(2));
    SchoolEvent trip = periodEvent("현장학습", kMonday.addDays(3), {{3, "체육"}});
    trip.periodDetails[0].title = "체험";
    SchoolEvent reading = periodEvent("독서 주간", kMonday, {});
    reading.endDate = kMonday.addDays(4);
    input.dayStatus = [sports, trip, reading](const QDate& day) {
        DayStatusInfo info;
        if (day == sports.date || day == trip.date) {
            info.status = DayStatus::event;
            info.events = day == sports.date ? QList{reading, sports} : QList{trip};
            info.label = info.events.first().title;
        }
        return info;
    };
    return input;
}

struct CellCase {
    int weekday;
    int period;
    WeekCellKind kind;
    QString subject;
    bool joinsUp;
    bool joinsDown;
    WeekCellFill fill;
    bool eventPeriod;
    bool showsContent;
    std::optional<std::pair<int, int>> range;
    QString eventTitle = {};
    bool specialistMark = false;
};

using K = WeekCellKind;
using F = WeekCellFill;
using Range = std::pair<int, int>;

TEST(WeekGridCellsTest, CellsOfAWeek) {
    const QList<WeekGridDay> days = buildWeekGridCells(weekInput());
    ASSERT_EQ(days.size(), 5);
    const QList<CellCase> cases = {
        // A block of three: one shape, text in the first cell, the range of all three from any.
        {1, 1, K::lesson, "국어", false, true, F::recorded, false, true, Range{1, 3}},
        {1, 2, K::lesson, "국어", true, true, F::recorded, false, false, Range{1, 3}},
        {1, 3, K::lesson, "국어", true, false, F::recorded, false, false, Range{1, 3}},
        // Another unit splits.
        {1, 4, K::lesson, "국어", false, false, F::recorded, false, true, Range{4, 4}},
        {1, 5, K::lesson, "", false, false, F::surface, false, false, std::nullopt},
        // The last regular period never joins the extra row, and the extra row's range is its own.
        {1, 6, K::lesson, "영어", false, false, F::recorded, false, true, Range{6, 6}},
        {1, 7, K::lesson, "영어", false, false, F::recorded, false, true, Range{7, 7}},
        // Planned only: faded, joined, no record and no range; the timetable above the class's periods is
        // not used, so period 7 is an empty extra cell.
        {2, 1, K::lesson, "수학", false, true, F::planned, false, true, std::nullopt},
        {2, 2, K::lesson, "수학", true, false, F::planned, false, false, std::nullopt},
        {2, 3, K::lesson, "과학", false, false, F::planned, false, true, std::nullopt, {}, true},
        {2, 7, K::adhocEmpty, "", false, false, F::surface, false, false, std::nullopt},
        // An all-day event: every period is an event period, named by it, and nothing joins.
        {3, 1, K::lesson, "과학", false, false, F::recorded, true, true, std::nullopt, "운동회"},
        {3, 2, K::lesson, "과학", false, false, F::recorded, true, true, std::nullopt, "운동회"},
        {3, 3, K::lesson, "", false, false, F::surface, true, false, std::nullopt, "운동회"},
        {3, 7, K::adhocEmpty, "", false, false, F::surface, false, false, std::nullopt},
        // An event in period 3: its own subject and title; neighbours do not join it, though the range of
        // the saved lesson below still runs over it.
        {4, 2, K::lesson, "체육", false, false, F::planned, false, true, std::nullopt},
        {4, 3, K::lesson, "체육", false, false, F::recorded, true, true, Range{3, 4}, "체험"},
        {4, 4, K::lesson, "음악", false, false, F::recorded, false, true, Range{3, 4}},
        // A cleared period splits two equal lessons and has a range of its own.
        {5, 1, K::lesson, "국어", false, false, F::recorded, false, true, Range{1, 1}},
        {5, 2, K::cleared, "", false, false, F::surface, false, false, Range{2, 2}},
        {5, 3, K::lesson, "국어", false, false, F::recorded, false, true, Range{3, 3}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("weekday %1 period %2").arg(c.weekday).arg(c.period).toStdString());
        const WeekGridDay& day = days.at(c.weekday - 1);
        ASSERT_EQ(day.cells.size(), 7);
        const WeekGridCell& cell = day.cells.at(c.period - 1);
        EXPECT_EQ(cell.date, kMonday.addDays(c.weekday - 1));
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.subject, c.subject);
        EXPECT_EQ(cell.joinsUp, c.joinsUp);
        EXPECT_EQ(cell.joinsDown, c.joinsDown);
        EXPECT_EQ(cell.fill, c.fill);
        EXPECT_EQ(cell.eventPeriod, c.eventPeriod);
        EXPECT_EQ(cell.showsContent, c.showsContent);
        EXPECT_EQ(cell.range, c.range);
        EXPECT_EQ(cell.eventTitle, c.eventTitle);
        EXPECT_EQ(cell.specialistMark, c.specialistMark);
        EXPECT_EQ(cell.record.has_value(), c.range.has_value());
    }
}

TEST(WeekGridCellsTest, DescriptionsSayWhatTheCellShows) {
    const QList<WeekGridDay> days = buildWeekGridCells(weekInput());
    EXPECT_EQ(days.at(0).cells.at(0).description(), "국어, 1단원, 읽기");
    EXPECT_EQ(days.at(2).cells.at(2).description(), "(빈 교시)");
    EXPECT_EQ(days.at(3).cells.at(2).description(), "체육, 체험");
    EXPECT_EQ(days.at(4).cells.at(1).description(), "수업 안 함");
    EXPECT_EQ(days.at(1).cells.at(6).description(), "추가");
}

TEST(WeekGridCellsTest, ClosedDaysAreOneBlockWithoutCells) {
    WeekGridInput input = weekInput();
    input.dayStatus = [](const QDate& day) {
        DayStatusInfo info;
        if (day == kMonday) {
            info.status = DayStatus::holiday;
            info.holidayName = QStringLiteral("삼일절 대체공휴일");
            info.label = info.holidayName;
        } else if (day == kMonday.addDays(1)) {
            info.status = DayStatus::vacation;
            info.label = QStringLiteral("봄방학");
        }
        return info;
    };
    const QList<WeekGridDay> days = buildWeekGridCells(input);
    EXPECT_TRUE(days.at(0).isClosed());
    EXPECT_TRUE(days.at(0).cells.isEmpty());
    EXPECT_EQ(days.at(0).closedLabel, "삼일절 대체공휴일");
    EXPECT_EQ(days.at(1).closedLabel, "봄방학");
    EXPECT_FALSE(days.at(2).isClosed());
}

}  // namespace
}  // namespace quillory
