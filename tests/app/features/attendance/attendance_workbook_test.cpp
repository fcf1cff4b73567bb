/*
 * Checks the workbook the attendance exporter builds by reading its bytes back with the test
 * workbook reader and comparing cells, cell kinds and column widths. Each test calls
 * AttendanceXlsxExporter::build with optional class information, custom holidays, a month of
 * marks, a year, a month and a roster. It then inspects the "월별 그리드" sheet: the title is in A1,
 * the header is in row 3, weekday names are in row 4, and pupil rows begin at row 5. It also
 * inspects the "학생별 상세" sheet, which has one column per mark from C, followed by group totals. The
 * helpers letter and ref turn zero-based column indexes into the references the reader is keyed
 * by.
 */
#include "app/features/attendance/services/attendance_xlsx_exporter.h"

#include "app/features/attendance/utils/attendance_mark_style.h"
#include "tests/support/pupils.h"
#include "tests/support/workbook_reader.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// Every EXPECT_NEAR on a width uses this, so an expected width of 6 accepts anything from 5.28 to
// 6.72.
constexpr double kWidthTolerance = 0.72;  // the writer pads widths a little

// The spreadsheet's column letters from 0: A ... Z, AA ...
QString letter(int column) {
    // Bijective base 26 with no zero digit: column 27 becomes 28, (28 - 1) % 26 = 1 gives 'B',
    // then (28 - 1) / 26 = 1 gives 'A', so the result is "AB"; column 25 gives just "Z".
    QString name;
    for (++column; column > 0; column = (column - 1) / 26)
        name.prepend(QChar('A' + (column - 1) % 26));
    return name;
}

// Zero-based column and one-based row, as the sheet counts them: ref(2, 3) is "C3".
QString ref(int column, int row) {
    return letter(column) + QString::number(row);
}

// The class whose "3학년 2반" title and "3학년2반" file name the first test expects.
ClassInfo thirdGradeSecond() {
    ClassInfo info;
    info.grade = 3;
    info.classNumber = 2;
    return info;
}

// A custom holiday for one date, used to turn a weekday into a non-teaching day.
CustomHoliday schoolHoliday(const QDate& date) {
    return {CustomHoliday::buildId(date), QStringLiteral("재량휴업일"), date, {}};
}

// The title and file name come from the class information when present and otherwise fall back to
// a plain title and a "학급" file name.
TEST(AttendanceWorkbookTest, TitleAndFileNameWithAndWithoutClassInformation) {
    const struct {
        std::optional<ClassInfo> info;
        int month;
        QString title;
        QString fileName;
    } cases[] = {
        {thirdGradeSecond(), 3, "3학년 2반 출결 현황 (2026-03)", "3학년2반_출결_2026-03.xlsx"},
        {std::nullopt, 3, "출결 현황 (2026-03)", "학급_출결_2026-03.xlsx"},
        {std::nullopt, 11, "출결 현황 (2026-11)", "학급_출결_2026-11.xlsx"},
    };
    for (const auto& c : cases) {
        // The month's own id is "x", yet the title shows 2026 with the case's month, so the title
        // is taken from the year and month arguments.
        const auto built = AttendanceXlsxExporter::build(c.info, {}, AttendanceMonth::empty("x"), 2026,
                                                         c.month, {pupil("a", 1, "가")});
        EXPECT_EQ(built.fileName, c.fileName);
        const test::WorkbookContents contents = test::readWorkbook(built.bytes);
        // Both sheets are expected in this order, whatever the input.
        EXPECT_EQ(contents.sheetNames(), (QStringList{"월별 그리드", "학생별 상세"}));
        const test::WorkbookSheet& grid = contents.sheet("월별 그리드");
        EXPECT_EQ(grid.cell("A1").value, c.title);
        EXPECT_EQ(grid.cell("A1").kind, "text");
        // The title stays in A1 alone; the cell beside it is absent.
        EXPECT_TRUE(grid.cell("B1").value.isNull());
        // Empty texts are text cells holding the empty text, not blank cells; the day of a pupil without a
        // mark too.
        for (const char* reference : {"A2", "A4", "B4", "C5"}) {
            SCOPED_TRACE(reference);
            EXPECT_EQ(grid.cell(reference).kind, "text");
            EXPECT_EQ(grid.cell(reference).value, QVariant(QString()));
        }
    }
}

// March 2026 with a public holiday on the 2nd, a school holiday on the 10th, and marks on both, on
// a Saturday, and on teaching days.
TEST(AttendanceWorkbookTest, MarchGridShowsTeachingDaysOnlyAndCountsThem) {
    AttendanceMonth month = AttendanceMonth::empty("2026-03");
    month.marks["a"] = {
        {2, AttendanceMark::sickAbsent},  // public holiday: nowhere
        {3, AttendanceMark::sickAbsent},          {4, AttendanceMark::unauthorizedLate},
        {5, AttendanceMark::unauthorizedLate},    {7, AttendanceMark::otherAbsent},  // Saturday: nowhere
        {10, AttendanceMark::acknowledgedResult},  // the school's holiday: nowhere
        {11, AttendanceMark::sickResult},         {31, AttendanceMark::otherEarlyLeave},
    };
    // Pupils out of order, one named like a formula, one without marks.
    const QList<Student> pupils{pupil("b", 2, "=SUM(A1)"), pupil("a", 1, "김하늘")};
    // The roster is passed out of number order to show that rows are sorted by pupil number.
    const auto built = AttendanceXlsxExporter::build(thirdGradeSecond(), {schoolHoliday(QDate(2026, 3, 10))},
                                                     month, 2026, 3, pupils);
    const test::WorkbookContents contents = test::readWorkbook(built.bytes);
    const test::WorkbookSheet& grid = contents.sheet("월별 그리드");

    // 20 teaching days: 22 weekdays without 2 (public) and 10 (the school's).
    const int n = 20;
    // Row 3 is the header: number, name, one column per teaching day from C, then the closing
    // totals.
    EXPECT_EQ(grid.cell("A3").value, "번호");
    EXPECT_EQ(grid.cell("B3").value, "성명");
    // Day headers are numbers, not text, so C3 holds 3.0 for the 3rd, the first teaching day.
    EXPECT_EQ(grid.cell("C3").value, 3.0);
    EXPECT_EQ(grid.cell("C3").kind, "number");
    // Row 4 gives the weekday under each day; the 3rd is a Tuesday.
    EXPECT_EQ(grid.cell("C4").value, "화");
    // Collects the day number heading each of the 20 day columns, C through V.
    QList<int> days;
    for (int column = 2; column < 2 + n; ++column)
        days << grid.cell(ref(column, 3)).value.toInt();
    EXPECT_FALSE(days.contains(2));
    EXPECT_FALSE(days.contains(7));
    EXPECT_FALSE(days.contains(10));
    // The last day column is the 31st, a Tuesday.
    EXPECT_EQ(days.last(), 31);
    // The totals start right after the last day column, at index 2 + n.
    const QStringList closing{"수업일수", "결석", "지각", "조퇴", "기타"};
    for (int index = 0; index < closing.size(); ++index)
        EXPECT_EQ(grid.cell(ref(2 + n + index, 3)).value, closing.at(index));

    // Row 5 is pupil 1 whatever the given order.
    EXPECT_EQ(grid.cell("A5").value, 1.0);
    EXPECT_EQ(grid.cell("A5").kind, "number");
    EXPECT_EQ(grid.cell("B5").value, "김하늘");
    // A day's column is found by its position among the teaching days, so the 3rd is at index 2 +
    // 0.
    EXPECT_EQ(grid.cell(ref(2 + int(days.indexOf(3)), 5)).value, markSymbol(AttendanceMark::sickAbsent));
    EXPECT_EQ(grid.cell(ref(2 + int(days.indexOf(3)), 5)).kind, "text");
    EXPECT_EQ(grid.cell(ref(2 + int(days.indexOf(11)), 5)).value, markSymbol(AttendanceMark::sickResult));
    // The 6th is a teaching day with no mark, so the pupil's cell there holds empty text.
    EXPECT_TRUE(grid.cell(ref(2 + int(days.indexOf(6)), 5)).value.toString().isEmpty());
    // Expected totals: 20 teaching days; 1 absence (the 3rd, since the 2nd is a holiday); 2 lates
    // (the 4th and 5th); 1 early leave (the 31st); 1 other (the sickResult on the 11th). The marks
    // on the 2nd, 7th and 10th count nowhere.
    const QList<double> counts{double(n), 1, 2, 1, 1};
    for (int index = 0; index < counts.size(); ++index) {
        EXPECT_EQ(grid.cell(ref(2 + n + index, 5)).value, counts.at(index)) << index;
        EXPECT_EQ(grid.cell(ref(2 + n + index, 5)).kind, "number");
    }
    // A name beginning with "=" is written as text, so the sheet shows it rather than evaluating
    // it.
    EXPECT_EQ(grid.cell("B6").value, "=SUM(A1)");
    EXPECT_EQ(grid.cell("B6").kind, "text");
    // Index 0, the teaching-day count, is skipped here: the pupil without marks still gets 20
    // there but 0 in every group.
    for (int index = 1; index < counts.size(); ++index)
        EXPECT_EQ(grid.cell(ref(2 + n + index, 6)).value, 0.0);

    // Expected widths: A is 6, B is 12, every day column (C through letter(1 + n)) is 4, the
    // teaching-day total is 10, and the four group totals are 6.
    const std::pair<QString, double> widths[] = {{"A", 6},           {"B", 12},           {"C", 4},
                                                 {letter(1 + n), 4}, {letter(2 + n), 10}, {letter(3 + n), 6},
                                                 {letter(6 + n), 6}};
    for (const auto& [column, width] : widths)
        EXPECT_NEAR(grid.columnWidths.value(column), width, kWidthTolerance) << column.toStdString();

    const test::WorkbookSheet& detail = contents.sheet("학생별 상세");
    // Detail headers pair the mark's symbol with its name.
    EXPECT_EQ(detail.cell("C1").value, "♡ 질병결석");
    // Columns C through R (indexes 2 to 17) hold the 16 marks; from index 18 come the four group
    // totals, ending with 기타(결과) 합계 at index 21.
    EXPECT_EQ(detail.cell(ref(2 + 12, 1)).value, "☆ 결석결과");
    EXPECT_EQ(detail.cell(ref(2 + 16, 1)).value, "결석 합계");
    EXPECT_EQ(detail.cell(ref(2 + 19, 1)).value, "기타(결과) 합계");
    // For each pupil row, the per-mark counts must add up to the group totals, which shows each
    // counted mark falls into exactly one group.
    for (const int row : {2, 3}) {
        double perMark = 0;
        for (int column = 2; column < 18; ++column) {
            EXPECT_EQ(detail.cell(ref(column, row)).kind, "number");
            perMark += detail.cell(ref(column, row)).value.toDouble();
        }
        double groups = 0;
        for (int column = 18; column < 22; ++column)
            groups += detail.cell(ref(column, row)).value.toDouble();
        EXPECT_EQ(perMark, groups) << row;
    }
    EXPECT_EQ(detail.cell("B2").value, "김하늘");
    // A mark's detail column is 2 plus its enum value.
    EXPECT_EQ(detail.cell(ref(2 + int(AttendanceMark::unauthorizedLate), 2)).value, 2.0);
    EXPECT_EQ(detail.cell(ref(2 + int(AttendanceMark::sickAbsent), 2)).value, 1.0);   // not the holiday's
    // The otherAbsent mark fell on Saturday the 7th, so it is not counted.
    EXPECT_EQ(detail.cell(ref(2 + int(AttendanceMark::otherAbsent), 2)).value, 0.0);  // Saturday
    // The acknowledgedResult mark fell on the school's holiday, the 10th, so it is not counted.
    EXPECT_EQ(detail.cell(ref(2 + int(AttendanceMark::acknowledgedResult), 2)).value, 0.0);
    EXPECT_NEAR(detail.columnWidths.value("A"), 6, kWidthTolerance);
    EXPECT_NEAR(detail.columnWidths.value("B"), 12, kWidthTolerance);
}

// With every day of March a school holiday, the grid has no day columns at all.
TEST(AttendanceWorkbookTest, MonthWithoutTeachingDays) {
    QList<CustomHoliday> everyDay;
    // Walks every date of March, weekends included, until the month changes.
    for (QDate day(2026, 3, 1); day.month() == 3; day = day.addDays(1))
        everyDay << schoolHoliday(day);
    AttendanceMonth month = AttendanceMonth::empty("2026-03");
    // A mark on a day that is now a holiday must not be counted.
    month.marks["a"] = {{3, AttendanceMark::sickAbsent}};
    const auto built =
        AttendanceXlsxExporter::build(std::nullopt, everyDay, month, 2026, 3, {pupil("a", 1, "가")});
    const test::WorkbookSheet grid = test::readWorkbook(built.bytes).sheet("월별 그리드");
    // The totals follow the name column directly, at C through G.
    const QStringList header{"번호", "성명", "수업일수", "결석", "지각", "조퇴", "기타"};
    for (int column = 0; column < header.size(); ++column)
        EXPECT_EQ(grid.cell(ref(column, 3)).value, header.at(column));
    // Nothing is written after the 기타 column.
    EXPECT_TRUE(grid.cell("H3").value.isNull());
    // Both the teaching-day count and the absence count are 0; the mark on the 3rd falls on a
    // holiday.
    EXPECT_EQ(grid.cell("C5").value, 0.0);
    EXPECT_EQ(grid.cell("D5").value, 0.0);
    // C is now the teaching-day total, so it takes that column's width of 10 instead of a day
    // width.
    const std::pair<const char*, double> widths[] = {{"A", 6}, {"B", 12}, {"C", 10}, {"D", 6}, {"G", 6}};
    for (const auto& [column, width] : widths)
        EXPECT_NEAR(grid.columnWidths.value(column), width, kWidthTolerance) << column;
}

}  // namespace
}  // namespace quillory
