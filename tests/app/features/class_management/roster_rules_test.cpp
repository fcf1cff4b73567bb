/*
 * Checks the pure roster rules behind the class-management screens. It covers how a pasted
 * clipboard block is laid over a table from the focused cell, how pupil lines split into number,
 * name and gender cells, and what note reports the lines that found no place. It also covers how
 * student numbers, genders and birth dates are read from text, and which texts and colours a
 * roster row shows. Most tests run a table of named cases through one helper and compare its
 * result to an exact expected value. Pupils come from test::pupil, and the tests share no state.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/utils/pasted_rows.h"
#include "app/features/class_management/utils/roster_texts.h"
#include "app/features/class_management/utils/student_numbers.h"
#include "app/features/class_management/utils/student_row_data.h"
#include "app/features/class_management/widgets/student_roster_table.h"
#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// Lets the case tables write expected cells as {row, column, text} triples; cases that expect
// nothing write {} directly.
QList<PastedCell> cellsOf(std::initializer_list<PastedCell> cells) {
    return QList<PastedCell>(cells);
}

// Each case gives a block, the focused row and column, and the table's size. The expected list
// holds every cell that lands inside the table, row by row, with each text trimmed.
TEST(PastedRowsTest, LaysTheBlockOverTheTableFromTheFocusedCell) {
    struct Case {
        const char* name;
        QString block;
        int row;
        int column;
        int rowCount;
        int columnCount;
        QList<PastedCell> expected;
    };
    // Traced examples: with five rows and the focus at row 3, the lines a to e land only as a in
    // row 3 and b in row 4. A quoted cell gets no special treatment: its inner line break starts a
    // new line, the quote sign stays in the text, and with four rows only the first line fits at
    // row 3.
    const Case cases[] = {
        {"one line into the number cell", "3\t김하나\t여", 0, 0, 5, 5,
         cellsOf({{0, 0, "3"}, {0, 1, "김하나"}, {0, 2, "여"}})},
        {"cells are trimmed", " 3 \t 김하나 ", 1, 0, 5, 5, cellsOf({{1, 0, "3"}, {1, 1, "김하나"}})},
        {"cells beyond the last column drop", "남\t2015-03-02\t010\textra", 0, 2, 3, 5,
         cellsOf({{0, 2, "남"}, {0, 3, "2015-03-02"}, {0, 4, "010"}})},
        {"from the last column only one cell lands", "a\tb\tc", 0, 4, 1, 5, cellsOf({{0, 4, "a"}})},
        {"three-column roster from its middle column", "a\tb\tc", 0, 1, 1, 3,
         cellsOf({{0, 1, "a"}, {0, 2, "b"}})},
        {"lines beyond the last row drop", "a\nb\nc\nd\ne", 3, 1, 5, 5, cellsOf({{3, 1, "a"}, {4, 1, "b"}})},
        {"CRLF", "a\r\nb", 0, 1, 5, 5, cellsOf({{0, 1, "a"}, {1, 1, "b"}})},
        {"CR", "a\rb", 0, 1, 5, 5, cellsOf({{0, 1, "a"}, {1, 1, "b"}})},
        {"mixed endings", "a\r\nb\nc\rd", 0, 1, 5, 5,
         cellsOf({{0, 1, "a"}, {1, 1, "b"}, {2, 1, "c"}, {3, 1, "d"}})},
        {"a closing line break adds no line", "a\nb\n", 0, 1, 5, 5, cellsOf({{0, 1, "a"}, {1, 1, "b"}})},
        {"a closing CRLF adds no line", "a\r\n", 0, 1, 5, 5, cellsOf({{0, 1, "a"}})},
        {"an empty line inside the block still counts", "a\n\nb", 0, 1, 5, 5,
         cellsOf({{0, 1, "a"}, {1, 1, ""}, {2, 1, "b"}})},
        {"a lone line break empties one cell", "\n", 0, 1, 5, 5, cellsOf({{0, 1, ""}})},
        {"empty clipboard", "", 0, 0, 5, 5, {}},
        {"a quoted cell with a line break splits, adding no row", "\"김\n하나\"\t남", 3, 1, 4, 5,
         cellsOf({{3, 1, "\"김"}})},
        {"a start outside the table", "a", 0, 5, 5, 5, {}},
        {"an empty table", "a", 0, 0, 0, 5, {}},
    };
    for (const Case& c : cases) {
        // Every case shares one EXPECT, so the trace names the failing case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pastedCells(c.block, c.row, c.column, c.rowCount, c.columnCount), c.expected);
    }
}

// Sweeps every start column of five- and three-column tables with a six-cell line. Only columns -
// start cells land, for example two cells, "1" and "2", for three columns starting at column 1.
TEST(PastedRowsTest, EveryStartColumnOfBothRosterWidths) {
    const QString line = QStringLiteral("1\t2\t3\t4\t5\t6");
    for (const int columns : {5, 3}) {
        for (int start = 0; start < columns; ++start) {
            SCOPED_TRACE(testing::Message() << columns << " columns from " << start);
            const QList<PastedCell> cells = pastedCells(line, 0, start, 1, columns);
            // ASSERT rather than EXPECT, so the loop below never indexes past a list of the wrong
            // size.
            ASSERT_EQ(cells.size(), columns - start);
            for (int i = 0; i < cells.size(); ++i) {
                EXPECT_EQ(cells[i].column, start + i);
                // The text is i + 1, not start + i + 1: the line fills from its first cell at the
                // focused column, whatever column that is.
                EXPECT_EQ(cells[i].text, QString::number(i + 1));
            }
        }
    }
}

// A block pasted into the bulk add's table of numbered rows: what each row then holds (number|name|gender)
// and what the teacher is told of the lines that found no place.
TEST(PastedRowsTest, PupilLinesLandInTheirCellsOrAreNamed) {
    // column is the start column of the paste, rows is each row's expected number|name|gender, and
    // note is pastedBlockNote's expected text, empty when there is nothing to report.
    struct Case {
        const char* name;
        QString block;
        int column;
        int rowCount;
        QStringList rows;
        QString note;
    };
    // A refused line leaves its row as it was, so "1||" means the row kept its prefilled number
    // and got nothing. In the case with both problems, the note names only the first three
    // unsplittable lines and counts the fourth. The sixth line has no row among five, so it is
    // counted as not placed. A line is refused whole when a cell inside the table exceeds
    // kMaxPastedCellLength, while an over-long cell beyond the table's columns is simply dropped.
    const Case cases[] = {
        {"a line copied from a document", "13 서준우 남", StudentRowData::number, 1, {"13|서준우|남"}, ""},
        {"any run of blanks, a name of two words",
         QStringLiteral("  7\u00a0 Kim  Minjun\u3000여자 "),
         StudentRowData::number,
         1,
         {"7|Kim Minjun|여"},
         ""},
        {"spreadsheet and document lines mixed",
         "1\t가\t남\n2 나 여\n셋째 줄\n4 라 남",
         StudentRowData::number,
         4,
         {"1|가|남", "2|나|여", "3||", "4|라|남"},
         "3번째 줄을 칸으로 나누지 못했어요"},
        {"without a gender the line is not guessed at",
         "13 서준우",
         StudentRowData::number,
         1,
         {"1||"},
         "1번째 줄을 칸으로 나누지 못했어요"},
        {"a word the number cell cannot take",
         "abc",
         StudentRowData::number,
         1,
         {"1||"},
         "1번째 줄을 칸으로 나누지 못했어요"},
        {"a number alone", "13", StudentRowData::number, 1, {"13||"}, ""},
        {"blanks inside a name pasted into the name cell",
         "서 준우",
         StudentRowData::name,
         1,
         {"1|서 준우|"},
         ""},
        {"lines beyond the last row are counted",
         "a\nb\nc\nd\ne",
         StudentRowData::name,
         2,
         {"1|a|", "2|b|"},
         "표에 행이 모자라 3줄을 넣지 못했어요"},
        {"a closing line break is no line", "a\nb\n", StudentRowData::name, 2, {"1|a|", "2|b|"}, ""},
        {"both, the first three named",
         "x\ny\nz\nw\n5 e 남\nq",
         StudentRowData::number,
         5,
         {"1||", "2||", "3||", "4||", "5|e|남"},
         "1, 2, 3번째 줄 외 1줄을 칸으로 나누지 못했어요\n표에 행이 모자라 1줄을 넣지 못했어요"},
        // A cell holds 32,767 characters and would cut a longer text without a word.
        {"a name longer than a cell holds refuses its whole line",
         "1\t" + QString(40000, u'가') + "\t남\n2\t나\t여",
         StudentRowData::number,
         2,
         {"1||", "2|나|여"},
         "1번째 줄은 한 칸에 넣기에 너무 길어 넣지 못했어요"},
        {"so does a gender or a phone number",
         "가\t" + QString(kMaxPastedCellLength + 1, u'남') + "\n나\t\t\t" + QString(50000, u'0'),
         StudentRowData::name,
         2,
         {"1||", "2||"},
         "1, 2번째 줄은 한 칸에 넣기에 너무 길어 넣지 못했어요"},
        {"a name a cell just holds",
         "1\t" + QString(kMaxPastedCellLength, u'가'),
         StudentRowData::number,
         1,
         {"1|" + QString(kMaxPastedCellLength, u'가') + "|"},
         ""},
        {"a long cell right of the table is dropped, not refused",
         "1\t가\t남\t\t\t" + QString(40000, u'x'),
         StudentRowData::number,
         1,
         {"1|가|남"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is prefilled with its 1-based number, which shows whether a pasted number
        // replaced it or a refused line left it alone.
        QList<StudentRowData> rows(c.rowCount);
        for (int row = 0; row < c.rowCount; ++row)
            rows[row].numberText = QString::number(row + 1);
        // The block always starts at row 0. StudentRowData::kCells gives the column count, and
        // pupilLineCells splits each line into cells.
        const PastedBlock pasted =
            layOutPastedBlock(c.block, 0, c.column, c.rowCount, StudentRowData::kCells, pupilLineCells);
        // Cells go through setValue, so a number cell still passes the reading rules checked
        // below; that is how "13" replaces the prefilled "1".
        for (const PastedCell& cell : pasted.cells)
            rows[cell.row].setValue(cell.column, cell.text);
        QStringList shown;
        for (const StudentRowData& row : rows)
            shown.append(QStringList{row.numberText, row.nameText, row.genderText}.join(QLatin1Char('|')));
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(pastedBlockNote(pasted), c.note);
    }
}

// parseStudentNumber accepts only ASCII digits after trimming. A sign, a decimal point, a
// full-width digit, an inner blank or a too-large value gives nullopt, as does empty text. Leading
// zeros drop, so "007" reads as 7.
TEST(StudentNumbersTest, TakesDigitsOnly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3", 3},
        {"007", 7},
        {" 12 ", 12},
        {"0", 0},
        {"", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"3.5", std::nullopt},
        {"３", std::nullopt},
        {"99999999999", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"999999999", 999999999},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseStudentNumber(QString::fromUtf8(text)), expected) << text;
}

// findStudentNumberConflict returns the first pupil in list order who holds the number, skipping
// the pupil whose id is passed to be excluded.
TEST(StudentNumbersTest, FindsTheFirstOtherPupilWithTheNumber) {
    const QList<Student> students = {pupil("a", 3, "가"), pupil("b", 7, "나"), pupil("c", 7, "다")};
    EXPECT_EQ(findStudentNumberConflict(students, 7, std::nullopt)->id, "b");  // list order
    EXPECT_EQ(findStudentNumberConflict(students, 7, QString("b"))->id, "c");  // itself excluded
    // Only a holds number 3, so excluding a leaves no conflict.
    EXPECT_EQ(findStudentNumberConflict(students, 3, QString("a")), std::nullopt);
    EXPECT_EQ(findStudentNumberConflict(students, 4, std::nullopt), std::nullopt);
    EXPECT_EQ(findStudentNumberConflict({}, 1, std::nullopt), std::nullopt);
}

// bulkAddDuplicateNumbers returns every number that is already stored or that appears more than
// once among the table's texts. A text that is empty or unreadable counts as the fallback, 26
// here. So {"x", "26"} clashes on 26 inside the table, and so do two blank texts.
TEST(StudentNumbersTest, BulkAddClashesWithStoredNumbersAndEarlierRows) {
    struct Case {
        const char* name;
        QStringList texts;
        QSet<int> stored;
        QSet<int> expected;
    };
    const Case cases[] = {
        {"no clash", {"1", "2"}, {3}, {}},
        {"a stored number", {"3", "4"}, {3}, {3}},
        {"inside the table, listed once", {"5", "5", "5"}, {}, {5}},
        {"empty texts take the fallback", {"", " "}, {}, {26}},
        {"an unreadable text takes the fallback", {"x", "26"}, {}, {26}},
        {"007 is 7", {"007"}, {7}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bulkAddDuplicateNumbers(c.texts, 26, c.stored), c.expected);
    }
    // The numbers are listed in ascending order: {12, 3} is shown as "3, 12".
    EXPECT_EQ(bulkAddClashText({12, 3}), QStringLiteral("3, 12번은 이미 있거나 표 안에서 겹쳐요."));
    // Stored pupils that cannot be read hold numbers nobody can check.
    EXPECT_EQ(bulkAddClashText({}, 25),
              QStringLiteral("읽을 수 없는 학생 기록이 25건 있어요. 그 학생들의 번호를 "
                             "알 수 없어 새 번호와 겹칠 수 있어요."));
    // When both apply, the clash sentence comes first and the unreadable-records sentence follows
    // after a line break.
    EXPECT_EQ(bulkAddClashText({1}, 2),
              QStringLiteral("1번은 이미 있거나 표 안에서 겹쳐요.\n읽을 수 없는 학생 "
                             "기록이 2건 있어요. 그 학생들의 번호를 알 수 없어 새 번호와 "
                             "겹칠 수 있어요."));
}

// parseGender trims the text, then maps M, m and the Korean words for male to "M", and F, f and
// those for female to "F". Near forms such as "Male", "boy" or "MF" give nullopt.
TEST(StudentRowDataTest, ReadsGender) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"M", "M"},
        {"m", "M"},
        {" 남 ", "M"},
        {"남자", "M"},
        {"F", "F"},
        {"f", "F"},
        {"여", "F"},
        {"여자", "F"},
        {"", std::nullopt},
        {"boy", std::nullopt},
        {"Male", std::nullopt},
        {"남성", std::nullopt},
        {"MF", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseGender(QString::fromUtf8(text)), expected) << text;
}

TEST(StudentRowDataTest, ReadsBirthDates) {
    // A date is read from four-digit year, month and day joined by one consistent separator, or
    // from eight bare digits. Impossible days give nullopt rather than rolling over.
    const QDate march2(2015, 3, 2);
    const std::pair<const char*, std::optional<QDate>> cases[] = {
        {"2015-03-02", march2},
        {"2015.03.02", march2},
        {"2015/03/02", march2},
        {"20150302", march2},
        {" 2015-03-02 ", march2},
        // Decided: one-digit months and days, and the spaced Korean form with its closing point, are read.
        {"2015-3-2", march2},
        {"2015. 3. 2.", march2},
        {"2015.3.2", march2},
        {"2016-02-29", QDate(2016, 2, 29)},
        // No roll-over into the next month.
        {"2015-02-30", std::nullopt},
        {"2015-13-01", std::nullopt},
        {"20150230", std::nullopt},
        // Mixed separators, extra text and other forms are none.
        {"2015-03/02", std::nullopt},
        {"2015-03-02 생일", std::nullopt},
        {"02/03/2015", std::nullopt},
        {"2015030", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StudentRowData::parseBirth(QString::fromUtf8(text)), expected) << text;
}

// setValue treats its fields differently. A number it cannot read leaves the old number. A gender
// it cannot read is kept as typed. A birth date it cannot read clears the stored date.
TEST(StudentRowDataTest, APastedCellChangesOnlyWhatItCanRead) {
    StudentRowData row;
    row.numberText = "5";
    row.birthDate = QDate(2015, 1, 1);
    // None of these texts passes parseStudentNumber, so "5" survives each of them, including empty
    // text.
    for (const char* refused : {"abc", "-3", "+3", "3.5", "３", "99999999999", ""})
        row.setValue(StudentRowData::number, QString::fromUtf8(refused));
    EXPECT_EQ(row.numberText, "5");
    // A readable number is stored in normalised form, "7" and not "007".
    row.setValue(StudentRowData::number, "007");
    EXPECT_EQ(row.numberText, "7");

    const std::pair<const char*, const char*> genders[] = {
        {"m", "남"}, {"남자", "남"}, {"여", "여"}, {"boy", "boy"}};
    for (const auto& [pasted, shown] : genders) {
        row.setValue(StudentRowData::gender, QString::fromUtf8(pasted));
        EXPECT_EQ(row.genderText, QString::fromUtf8(shown)) << pasted;
    }
    // Unlike the number, an unreadable birth text wipes the date set above.
    row.setValue(StudentRowData::birth, "날짜 아님");
    EXPECT_EQ(row.birthDate, std::nullopt);
    row.setValue(StudentRowData::name, "김하나");
    row.setValue(StudentRowData::parentPhone, "010-1234-5678");
    EXPECT_EQ(row.nameText, "김하나");
    EXPECT_EQ(row.parentPhoneText, "010-1234-5678");
}

// nextNumber is the highest stored number plus one, whatever the gaps or order, and 1 for an empty
// list.
TEST(StudentRosterTableTest, NextNumberIsOnePastTheHighest) {
    EXPECT_EQ(StudentRosterTable::nextNumber({}), 1);
    EXPECT_EQ(StudentRosterTable::nextNumber({pupil("a", 1, "가"), pupil("b", 2, "나"), pupil("c", 7, "다")}),
              8);
    EXPECT_EQ(StudentRosterTable::nextNumber({pupil("c", 7, "다"), pupil("a", 1, "가")}), 8);  // any order
}

// rosterRowTexts passes the name through unchanged, markup included. It maps gender "M" and "F" to
// the Korean words with blue and pink. Any other gender gets "-" with the tertiary text colour. A
// missing birth date, and a phone that is missing or empty, are shown as "-".
TEST(RosterTextsTest, ShowsGenderBirthDateAndPhoneOrADash) {
    Student full = pupil("a", 3, "<b>김</b>");
    full.gender = "M";
    full.birthDate = QDateTime(QDate(2015, 3, 2), QTime(0, 0));
    full.parentPhone = "010-1111-2222";
    Student girl = pupil("b", 4, "이");
    girl.gender = "F";
    Student other = pupil("c", 5, "박");
    other.gender = "X";
    other.parentPhone = "";

    const RosterRowTexts a = rosterRowTexts(full);
    EXPECT_EQ(QStringList({a.number, a.name, a.gender, a.birthDate, a.parentPhone}),
              QStringList({"3", "<b>김</b>", "남", "2015-03-02", "010-1111-2222"}));
    // The colour is a pointer to an AppColorsExtension member, so the row names a theme slot and
    // the theme itself is read later.
    EXPECT_EQ(a.genderColor, &AppColorsExtension::pastelBlue);
    const RosterRowTexts b = rosterRowTexts(girl);
    EXPECT_EQ(b.gender, "여");
    EXPECT_EQ(b.genderColor, &AppColorsExtension::pastelPink);
    EXPECT_EQ(b.birthDate, "-");
    EXPECT_EQ(b.parentPhone, "-");
    const RosterRowTexts c = rosterRowTexts(other);
    EXPECT_EQ(c.gender, "-");
    EXPECT_EQ(c.genderColor, &AppColorsExtension::textTertiary);
    EXPECT_EQ(c.parentPhone, "-");
}

}  // namespace
}  // namespace quillory
