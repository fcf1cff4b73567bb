/*
 * Checks RosterXlsxExporter::build, which turns optional class info and a list of pupils into a
 * file name and xlsx bytes. The tests read the bytes back with test::readWorkbook and inspect
 * sheet names, cell kinds and values, merges and column widths. The fixture's FakeClock supplies
 * today's date, which build puts into every file name as yyyyMMdd.
 */
#include "app/features/class_management/services/roster_xlsx_exporter.h"
#include "platform/xlsx/workbook_error.h"
#include "tests/support/fake_clock.h"
#include "tests/support/pupils.h"
#include "tests/support/workbook_reader.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// Builds an ordinary class from grade and class number; every other field keeps its default.
ClassInfo ordinaryClass(int grade, int number) {
    ClassInfo info;
    info.grade = grade;
    info.classNumber = number;
    return info;
}

// kCustomGrade marks the class as custom; a null name exercises the fallback title.
ClassInfo customClass(std::optional<QString> name) {
    ClassInfo info;
    info.grade = ClassInfo::kCustomGrade;
    info.customName = std::move(name);
    return info;
}

class RosterWorkbookTest : public ::testing::Test {
protected:
    // Each test gets a fresh clock; build takes no date argument, so moving this clock is the only
    // way to change the date in the file name.
    test::FakeClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
};

// The expected layout is a title in A1, a count in A2, an empty text cell in A3, headers in row 4,
// and pupils from row 5 on. The pupils go in as 3, 1, 2 and must come out sorted as 1, 2, 3.
TEST_F(RosterWorkbookTest, WritesOneSheetOfPupilsByNumber) {
    // A name that looks like a formula checks that names are written as text, never as formulas.
    Student boy = pupil("a", 3, "=1+1");
    boy.gender = "M";
    boy.birthDate = QDateTime(QDate(2015, 3, 2), QTime(0, 0));
    boy.parentPhone = "010-1234-5678";
    Student girl = pupil("b", 1, "김하나");
    girl.gender = "F";
    girl.parentPhone = "010-0000-0000";
    Student none = pupil("c", 2, "이둘");
    none.birthDate = QDateTime(QDate(2014, 12, 31), QTime(0, 0));

    const RosterXlsxExporter::Built built = RosterXlsxExporter::build(ordinaryClass(3, 2), {boy, girl, none});
    EXPECT_EQ(built.fileName, QStringLiteral("3학년2반_명렬표_20260315.xlsx"));
    const test::WorkbookContents contents = test::readWorkbook(built.bytes);
    ASSERT_EQ(contents.sheetNames(), QStringList{"명렬표"});
    const test::WorkbookSheet& sheet = contents.sheet("명렬표");

    EXPECT_EQ(sheet.cell("A1").value, "3학년 2반 명렬표");
    EXPECT_EQ(sheet.cell("A2").value, "총 3명");
    EXPECT_EQ(sheet.cell("A3").kind, "text");
    EXPECT_EQ(sheet.cell("A3").value, QVariant(QString()));
    const QStringList headers = {"번호", "성명", "성별", "생년월일", "학부모 연락처"};
    const QStringList columns = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.cell(columns[i] + "4").value, headers[i]);
        EXPECT_EQ(sheet.cell(columns[i] + "4").kind, "text");
    }
    // Rows by number; the number a number cell, a formula-like name plain text, missing values "".
    const QList<QStringList> rows = {
        {"1", "김하나", "여", "", "010-0000-0000"},
        {"2", "이둘", "", "2014-12-31", ""},
        {"3", "=1+1", "남", "2015-03-02", "010-1234-5678"},
    };
    for (int r = 0; r < rows.size(); ++r) {
        const QString row = QString::number(r + 5);
        SCOPED_TRACE(row.toStdString());
        // Only the number column is a numeric cell; every other column is text, empty values
        // included.
        EXPECT_EQ(sheet.cell("A" + row).kind, "number");
        EXPECT_EQ(sheet.cell("A" + row).value.toInt(), rows[r][0].toInt());
        for (int c = 1; c < 5; ++c) {
            const test::WorkbookCell cell = sheet.cell(columns[c] + row);
            EXPECT_EQ(cell.kind, "text") << columns[c].toStdString();
            EXPECT_EQ(cell.value, QVariant(rows[r][c])) << columns[c].toStdString();
        }
    }
    // Three pupils fill rows 5 to 7, so row 8 must be empty.
    EXPECT_EQ(sheet.cell("A8").kind, "empty");
    EXPECT_TRUE(sheet.merges.isEmpty());

    const std::pair<const char*, double> widths[] = {{"A", 8}, {"B", 14}, {"C", 8}, {"D", 14}, {"E", 18}};
    // Widths are compared within 0.72 of the listed values.
    for (const auto& [letter, width] : widths)
        EXPECT_NEAR(sheet.columnWidths.value(letter), width, 0.72) << letter;
}

// The title uses the class's name with spaces; the file name joins the class name, the roster word
// and the date with underscores. For an ordinary class, grade and class are written without a
// space in the file name.
TEST_F(RosterWorkbookTest, NamesTheClassInTheTitleAndTheFile) {
    struct Case {
        const char* name;
        std::optional<ClassInfo> info;
        QString title;
        QString fileName;
    };
    const Case cases[] = {
        {"no class information", std::nullopt, "학급 명렬표", "학급_명렬표_20260315.xlsx"},
        {"an ordinary class", ordinaryClass(3, 2), "3학년 2반 명렬표", "3학년2반_명렬표_20260315.xlsx"},
        {"a named custom class", customClass("햇살반"), "햇살반 명렬표", "햇살반_명렬표_20260315.xlsx"},
        {"an unnamed custom class", customClass(std::nullopt), "우리 반 명렬표",
         "우리 반_명렬표_20260315.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RosterXlsxExporter::Built built = RosterXlsxExporter::build(c.info, {});
        EXPECT_EQ(built.fileName, c.fileName);
        const test::WorkbookContents contents = test::readWorkbook(built.bytes);
        const test::WorkbookSheet& sheet = contents.sheet("명렬표");
        EXPECT_EQ(sheet.cell("A1").value, c.title);
        // Zero pupils: the title, the count, the empty row and the headers only.
        EXPECT_EQ(sheet.cell("A2").value, "총 0명");
        EXPECT_EQ(sheet.cell("E4").value, "학부모 연락처");
        EXPECT_EQ(sheet.cell("A5").kind, "empty");
    }
}

// Only checks that no character from the forbidden set survives in the file name and that its
// ending is intact; the title keeps the name as entered.
TEST_F(RosterWorkbookTest, ACustomNameWithForbiddenSignsGivesASafeFileName) {
    const RosterXlsxExporter::Built built = RosterXlsxExporter::build(customClass("햇살/반:*?"), {});
    for (const QChar sign : QStringLiteral("/\\:*?\"<>|"))
        EXPECT_FALSE(built.fileName.contains(sign)) << built.fileName.toStdString();
    EXPECT_TRUE(built.fileName.endsWith("_명렬표_20260315.xlsx"));
    const test::WorkbookContents contents = test::readWorkbook(built.bytes);
    EXPECT_EQ(contents.sheet("명렬표").cell("A1").value, "햇살/반:*? 명렬표");
}

TEST_F(RosterWorkbookTest, ANameTooLongForACellIsRefusedWithAKoreanMessage) {
    // build must throw xlsx::WorkbookError. ADD_FAILURE reports a return, and any other exception
    // type fails the test as uncaught.
    try {
        RosterXlsxExporter::build(std::nullopt, {pupil("a", 1, QString(40000, QChar(u'가')))});
        ADD_FAILURE() << "built";
    } catch (const xlsx::WorkbookError& error) {
        EXPECT_EQ(error.code(), "text-too-long");
        EXPECT_FALSE(error.userMessage().isEmpty());
    }
}

TEST_F(RosterWorkbookTest, TheDateIsTodaysByTheClock) {
    // Late in the evening still counts as the same day in the file name.
    clock.set(QDateTime(QDate(2027, 1, 5), QTime(23, 59)));
    EXPECT_EQ(RosterXlsxExporter::build(std::nullopt, {}).fileName, "학급_명렬표_20270105.xlsx");
}

}  // namespace
}  // namespace quillory
