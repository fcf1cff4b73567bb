/*
 * Tests buildSpecialistWeekCells, which turns a SpecialistWeekInput into five weekday columns of
 * cells for a specialist teacher. The input holds the Monday, the regular periods, the rows shown,
 * the records, the timetable, a class labeler and a day status callback. For each slot a record
 * replaces the timetable entry, the most recently updated record wins, and a tie keeps the
 * earliest in the list. Extra rows beyond the regular periods show only records, and closed days
 * carry a label and no cells. A last test checks how specialistCellLayout picks a cell's form from
 * the height available.
 */
#include "app/features/class_log/utils/specialist_week_grid_cells.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::specialistCell;
using test::specialistClass;
using test::specialistRecord;

// A Monday; the helpers below count weekdays from 1, so weekday 1 is this date.
const QDate kMonday(2026, 4, 13);

// Builds a record for a weekday (1 = Monday) and period; updatedHour sets its update time so the
// tie-breaking cases can order records.
SpecialistClassLogEntry record(int weekday, int period, int grade, int classNumber, const QString& subject,
                               int updatedHour = 9) {
    return specialistRecord(kMonday.addDays(weekday - 1), period, grade, classNumber, subject, updatedHour);
}

// Six regular periods in every case; a rowCount of 7 or 8 adds extra rows that only records fill.
SpecialistWeekInput input(QList<SpecialistClassLogEntry> records, QList<SpecialistTimetableEntry> timetable,
                          int rowCount = 6) {
    SpecialistWeekInput week;
    week.monday = kMonday;
    week.maxPeriods = 6;
    week.rowCount = rowCount;
    week.records = std::move(records);
    week.timetable = std::move(timetable);
    // Labels 5-1 and 6-2 by grade and class ("5-1") and grade 99 class 1 by its name.
    week.labeler = SpecialistClassLabeler(
        {specialistClass(5, 1), specialistClass(6, 2), specialistClass(99, 1, QStringLiteral("방과후"))});
    return week;
}

// colorSubject is the subject the cell's colours follow; a record with an empty subject shows ""
// but is coloured as "기타".
struct CellCase {
    const char* name;
    SpecialistWeekInput week;
    int weekday;
    int period;
    SpecialistCellKind kind;
    QString subject;
    QString colorSubject;
    QString classLabel;
    bool recorded;
};

class SpecialistCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(SpecialistCellTest, ShowsTheRecordOverTheTimetable) {
    const CellCase& c = GetParam();
    const QList<SpecialistWeekDay> days = buildSpecialistWeekCells(c.week);
    ASSERT_EQ(days.size(), 5);
    // Guards the index so a short column fails the assertion instead of reading past the list.
    ASSERT_LE(c.period, days.at(c.weekday - 1).cells.size());
    const SpecialistWeekCell& cell = days.at(c.weekday - 1).cells.at(c.period - 1);
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.subject, c.subject);
    EXPECT_EQ(cell.colorSubject, c.colorSubject);
    EXPECT_EQ(cell.classLabel, c.classLabel);
    EXPECT_EQ(cell.isRecorded(), c.recorded);
}

// Period 7 only exists because rowCount is 7. The record's Wednesday shows it, other days get an
// extra empty cell there, and a timetable entry in period 7 is ignored because only six periods
// are regular. Among records updated at 9, 11 and 10, the one updated at 11 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialistCellTest,
    testing::Values(
        CellCase{"timetable alone", input({}, {specialistCell(1, 2, 5, 1, "영어")}), 1, 2,
                 SpecialistCellKind::filled, "영어", "영어", "5-1", false},
        CellCase{"record over timetable, its class winning",
                 input({record(1, 2, 6, 2, "체육")}, {specialistCell(1, 2, 5, 1, "영어")}), 1, 2,
                 SpecialistCellKind::filled, "체육", "체육", "6-2", true},
        CellCase{"an empty-subject record keeps its empty subject in the grey colours",
                 input({record(2, 1, 5, 1, "")}, {specialistCell(2, 1, 5, 1, "음악")}), 2, 1,
                 SpecialistCellKind::filled, "", "기타", "5-1", true},
        CellCase{"a named class shows its name", input({}, {specialistCell(3, 3, 99, 1, "음악")}), 3, 3,
                 SpecialistCellKind::filled, "음악", "음악", "방과후", false},
        CellCase{"nothing planned", input({}, {}), 4, 1, SpecialistCellKind::empty, "", "", "", false},
        CellCase{"a record in period 7 of 6 shows", input({record(3, 7, 5, 1, "영어")}, {}, 7), 3, 7,
                 SpecialistCellKind::filled, "영어", "영어", "5-1", true},
        CellCase{"the other days' period 7 is an extra cell", input({record(3, 7, 5, 1, "영어")}, {}, 7), 2,
                 7, SpecialistCellKind::adhocEmpty, "", "", "", false},
        CellCase{"a timetable cell in period 7 of 6 stays hidden in an extra row",
                 input({}, {specialistCell(1, 7, 5, 1, "영어")}, 7), 1, 7, SpecialistCellKind::adhocEmpty, "",
                 "", "", false},
        CellCase{"the latest update wins a slot",
                 input({record(5, 1, 5, 1, "영어", 9), record(5, 1, 6, 2, "체육", 11),
                        record(5, 1, 5, 1, "미술", 10)},
                       {}),
                 5, 1, SpecialistCellKind::filled, "체육", "체육", "6-2", true},
        CellCase{"on equal times the first read stays",
                 input({record(5, 2, 5, 1, "영어", 9), record(5, 2, 6, 2, "체육", 9)}, {}), 5, 2,
                 SpecialistCellKind::filled, "영어", "영어", "5-1", true}),
    [](const testing::TestParamInfo<CellCase>& info) { return "case" + std::to_string(info.index); });

// With eight rows, Monday's period 9 record fits no row, so none of Monday's eight cells is
// recorded. A holiday reads "공휴일", a vacation shows its label in brackets or "[방학]" when it has
// none, and each closed day has no cells.
TEST(SpecialistWeekTest, APeriodNineRecordNeverShowsAndClosedDaysAreOneBlock) {
    SpecialistWeekInput week = input({record(1, 9, 5, 1, "영어")}, {}, 8);
    week.dayStatus = [](const QDate& day) {
        DayStatusInfo info;
        if (day == kMonday.addDays(1)) {
            info.status = DayStatus::holiday;
        } else if (day == kMonday.addDays(2)) {
            info.status = DayStatus::vacation;
            info.label = QStringLiteral("여름방학");
        } else if (day == kMonday.addDays(3)) {
            info.status = DayStatus::vacation;
        }
        return info;
    };
    const QList<SpecialistWeekDay> days = buildSpecialistWeekCells(week);
    ASSERT_EQ(days.at(0).cells.size(), 8);
    for (const SpecialistWeekCell& cell : days.at(0).cells)
        EXPECT_FALSE(cell.isRecorded()) << cell.period;
    EXPECT_EQ(days.at(1).closedLabel, QStringLiteral("공휴일"));
    EXPECT_EQ(days.at(2).closedLabel, QStringLiteral("[여름방학]"));
    EXPECT_EQ(days.at(3).closedLabel, QStringLiteral("[방학]"));
    for (int index : {1, 2, 3})
        EXPECT_TRUE(days.at(index).cells.isEmpty());
    EXPECT_FALSE(days.at(4).isClosed());
}

// Markup typed into the unit is kept as literal text, both in the field and in the description,
// which joins subject, class label and unit with ", ".
TEST(SpecialistWeekTest, TeacherTextStaysPlainInTheDescription) {
    SpecialistClassLogEntry typed = record(1, 1, 5, 1, "영어");
    typed.unit = QStringLiteral("<b>2단원</b>");
    const SpecialistWeekCell cell = buildSpecialistWeekCells(input({typed}, {})).first().cells.first();
    EXPECT_EQ(cell.unit, QStringLiteral("<b>2단원</b>"));
    EXPECT_EQ(cell.description(), QStringLiteral("영어, 5-1, <b>2단원</b>"));
}

// The inputs are the cell height and whether the cell has a unit and content; the outputs are the
// form, whether the unit shows, and how many content lines fit.
struct FormCase {
    double height;
    bool unit;
    bool content;
    SpecialistCellForm form;
    bool showsUnit;
    int contentLines;
};

// Below 50 px a cell is one line, below 60 it is two, and from 60 it is full. A unit needs about
// 90 px. At 90 px one content line fits beside the unit, or two without it. Tall cells cap at four
// content lines, and with no content no lines are reserved.
TEST(SpecialistCellLayoutTest, TheFormFollowsTheHeight) {
    const FormCase cases[] = {
        {40, true, true, SpecialistCellForm::oneLine, false, 0},
        {50, true, true, SpecialistCellForm::twoLines, false, 0},
        {60, true, true, SpecialistCellForm::full, false, 0},
        {77, true, true, SpecialistCellForm::full, false, 1},
        {90, true, true, SpecialistCellForm::full, true, 1},
        {90, false, true, SpecialistCellForm::full, false, 2},
        {120, true, true, SpecialistCellForm::full, true, 2},
        {300, true, true, SpecialistCellForm::full, true, 4},
        {300, true, false, SpecialistCellForm::full, true, 0},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, unit " << c.unit << ", content " << c.content);
        const SpecialistCellLayout layout = specialistCellLayout(c.height, c.unit, c.content);
        EXPECT_EQ(layout.form, c.form);
        EXPECT_EQ(layout.showsUnit, c.showsUnit);
        EXPECT_EQ(layout.contentLines, c.contentLines);
    }
}

}  // namespace
}  // namespace quillory
