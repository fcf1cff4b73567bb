/*
 * Tests the xlsx Workbook writer by reading each finished file back through a test reader and
 * comparing sheet names, merges, frozen panes, sizes, values and styles. Invalid calls must throw
 * WorkbookError with a code and a Hangul user message, and later calls on the same workbook must
 * still write. ScratchTemp points TMPDIR at a scratch folder, so the tests can see that a Workbook
 * keeps one owner-only temporary folder while it lives. That folder must be gone after finish,
 * after destruction or after a failed write. ScratchTemp must exist before the Workbook is
 * constructed, so that the writer's folder lands inside it.
 */
#include "platform/xlsx/workbook.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/workbook_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace quillory::xlsx {
namespace {

using test::readWorkbook;

// The CellStyle fields are, as the reads below confirm: fill, font colour, bold, horizontal
// alignment, vertical alignment, border, wrap.
const CellStyle kHeader{QColor("#2E3047"),         QColor("#FFFFFF"), true, HorizontalAlignment::center,
                        VerticalAlignment::center, Border::thin,      false};
// With no font colour given, the font colour reads back as an empty string.
const CellStyle kPupil{QColor("#F5F5F5"),         std::nullopt, false, HorizontalAlignment::center,
                       VerticalAlignment::center, Border::thin, false};
// No fill and no font colour; top-left alignment with wrapping, for long comments.
const CellStyle kComment{std::nullopt,           std::nullopt, false, HorizontalAlignment::left,
                         VerticalAlignment::top, Border::thin, true};

// Points the temporary folder at a scratch folder, so a test sees everything the writer leaves there.
class ScratchTemp {
public:
    // scratch_ is built before this body changes TMPDIR, so it sits in the real temporary folder
    // and not inside itself; the old value is restored on destruction.
    ScratchTemp() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(scratch_.path())); }
    ~ScratchTemp() { qputenv("TMPDIR", previous_); }
    QFileInfoList entries() const {
        // Hidden is included, so a dot-named folder the writer leaves also counts.
        return QDir(scratch_.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir scratch_;
    QByteArray previous_;
};

TEST(WorkbookTest, AStyledMergedFrozenWorkbookReadsBackAsWritten) {
    Workbook workbook;
    Sheet& grades = workbook.addSheet(QStringLiteral("국어"));
    // The rectangle is first row, first column, last row, last column, all zero-based: {0, 0, 0,
    // 2} spans A1 to C1.
    grades.merge({0, 0, 0, 2}, QStringLiteral("3학년 2반 국어"), kHeader);
    grades.writeText(1, 0, QStringLiteral("번호"), kHeader);
    grades.writeText(1, 1, QStringLiteral("이름"), kHeader);
    grades.writeText(1, 2, QStringLiteral("듣기·말하기"), kHeader);
    // Indices are zero-based: row 2, column 0 is cell A3.
    grades.writeNumber(2, 0, 1, kPupil);
    grades.writeText(2, 1, QStringLiteral("김하늘"), kPupil);
    grades.writeText(2, 2, QStringLiteral("발표할 때 또박또박 말해요."), kComment);
    // Written without a style, so A4 later reads back with no borders.
    grades.writeNumber(3, 0, 2.5);
    // An empty text with a style is still written as a text cell, so its borders and wrapping
    // survive.
    grades.writeText(3, 2, QString(), kComment);
    grades.setColumnWidth(0, 6);
    grades.setColumnWidth(1, 12);
    grades.setColumnWidth(2, 40);
    // Row index 0 is read back under key 1, because the reader numbers rows from one.
    grades.setRowHeight(0, 30);
    // Two frozen rows and two frozen columns put the first scrolling cell at C3.
    grades.freezePanes(2, 2);
    workbook.addSheet(QStringLiteral("Summary")).writeText(0, 0, QStringLiteral("plain"));

    const test::WorkbookContents read = readWorkbook(workbook.finish());

    EXPECT_EQ(read.sheetNames(), (QStringList{"국어", "Summary"}));
    const test::WorkbookSheet& sheet = read.sheet(QStringLiteral("국어"));
    EXPECT_EQ(sheet.merges, QStringList{"A1:C1"});
    EXPECT_EQ(sheet.frozenPane, QStringLiteral("C3"));
    // The reader keys column widths by column letter.
    EXPECT_EQ(sheet.columnWidths, (QMap<QString, double>{{"A", 6}, {"B", 12}, {"C", 40}}));
    EXPECT_EQ(sheet.rowHeights.value(1), 30);

    EXPECT_EQ(sheet.cell("A1").value, QVariant(QStringLiteral("3학년 2반 국어")));
    // A1 is the top-left cell of the merge and B2 is a plain header; both must carry the full
    // header style.
    for (const char* reference : {"A1", "B2"}) {
        SCOPED_TRACE(reference);
        const test::WorkbookCell header = sheet.cell(reference);
        EXPECT_EQ(header.fill, QStringLiteral("#2E3047"));
        EXPECT_EQ(header.fontColor, QStringLiteral("#FFFFFF"));
        EXPECT_TRUE(header.bold);
        EXPECT_EQ(header.horizontal, QStringLiteral("center"));
        EXPECT_EQ(header.vertical, QStringLiteral("center"));
        EXPECT_EQ(header.borders.all(), QStringLiteral("thin"));
    }
    const test::CellBorders mergedEnd = sheet.cell("C1").borders;  // the border goes round the merged block
    EXPECT_EQ(mergedEnd.right, QStringLiteral("thin"));
    EXPECT_EQ(mergedEnd.top, QStringLiteral("thin"));
    EXPECT_EQ(mergedEnd.bottom, QStringLiteral("thin"));

    const test::WorkbookCell number = sheet.cell("A3");
    EXPECT_EQ(number.kind, QStringLiteral("number"));
    EXPECT_EQ(number.value.toDouble(), 1);
    EXPECT_EQ(number.fill, QStringLiteral("#F5F5F5"));
    EXPECT_EQ(number.fontColor, QString());
    EXPECT_FALSE(number.bold);
    EXPECT_EQ(sheet.cell("A4").value.toDouble(), 2.5);
    // A4 was written without a style, so it has no border on any side.
    EXPECT_EQ(sheet.cell("A4").borders.all(), QString());

    const test::WorkbookCell comment = sheet.cell("C3");
    EXPECT_EQ(comment.kind, QStringLiteral("text"));
    EXPECT_EQ(comment.value, QVariant(QStringLiteral("발표할 때 또박또박 말해요.")));
    EXPECT_TRUE(comment.wrap);
    EXPECT_EQ(comment.horizontal, QStringLiteral("left"));
    EXPECT_EQ(comment.vertical, QStringLiteral("top"));
    EXPECT_EQ(comment.fill, QString());

    const test::WorkbookCell emptyText = sheet.cell("C4");  // a text cell holding the empty text, styled
    EXPECT_EQ(emptyText.kind, QStringLiteral("text"));
    EXPECT_EQ(emptyText.value, QVariant(QString()));
    EXPECT_EQ(emptyText.borders.all(), QStringLiteral("thin"));
    EXPECT_TRUE(emptyText.wrap);

    EXPECT_EQ(read.sheet(QStringLiteral("Summary")).cell("A1").value, QVariant(QStringLiteral("plain")));
    EXPECT_EQ(read.sheet(QStringLiteral("Summary")).frozenPane, QString());
}

TEST(WorkbookTest, BlackIsWrittenAsAColourAndAWorkbookWithoutSheetsHasOneEmptySheet) {
    Workbook styled;
    styled.addSheet(QStringLiteral("검정"))
        .writeText(0, 0, QStringLiteral("글"), CellStyle{QColor(Qt::black), QColor(Qt::black)});
    const test::WorkbookCell cell = readWorkbook(styled.finish()).sheet(QStringLiteral("검정")).cell("A1");
    EXPECT_EQ(cell.fill, QStringLiteral("#000000"));
    EXPECT_EQ(cell.fontColor, QStringLiteral("#000000"));

    Workbook empty;
    // finish on a workbook with no sheets still yields one sheet, named Sheet1.
    EXPECT_EQ(readWorkbook(empty.finish()).sheetNames(), QStringList{"Sheet1"});
}

TEST(WorkbookTest, WhatTheFileCannotHoldIsRefusedInKoreanAndTheRestIsStillWritten) {
    Workbook workbook;
    Sheet& sheet = workbook.addSheet(QStringLiteral("Roster"));
    // A merge of A1:B2 is made up front so the overlap case below has something to collide with.
    sheet.merge({0, 0, 1, 1}, QStringLiteral("병합"));
    // Each call must throw with the listed code. The bounds probed are: a 32-character name,
    // zero-based row 1,048,576, zero-based column 16,384, and a 32,768-character text.
    const struct Case {
        const char* what;
        const char* code;
        std::function<void()> call;
    } cases[] = {
        {"an empty sheet name", "invalid-sheet-name", [&] { workbook.addSheet(QString()); }},
        {"a 32-character sheet name", "invalid-sheet-name", [&] { workbook.addSheet(QString(32, u'가')); }},
        {"a slash in a sheet name", "invalid-sheet-name",
         [&] { workbook.addSheet(QStringLiteral("미술/공예")); }},
        {"an apostrophe around a sheet name", "invalid-sheet-name",
         [&] { workbook.addSheet(QStringLiteral("'반'")); }},
        {"a name differing only in case", "duplicate-sheet-name",
         [&] { workbook.addSheet(QStringLiteral("roster")); }},
        {"a negative row", "invalid-cell", [&] { sheet.writeText(-1, 0, QStringLiteral("x")); }},
        {"a row past the last", "invalid-cell", [&] { sheet.writeNumber(1'048'576, 0, 1); }},
        {"a column past the last", "invalid-cell", [&] { sheet.setColumnWidth(16'384, 10); }},
        {"not a number", "invalid-number",
         [&] { sheet.writeNumber(5, 0, std::numeric_limits<double>::quiet_NaN()); }},
        {"an infinite width", "invalid-number",
         [&] { sheet.setColumnWidth(0, std::numeric_limits<double>::infinity()); }},
        {"a text longer than a cell holds", "text-too-long",
         [&] { sheet.writeText(5, 0, QString(32'768, u'가')); }},
        {"a merge of one cell", "invalid-merge",
         [&] {
             // A merge that covers only one cell is refused.
             sheet.merge({5, 5, 5, 5}, QStringLiteral("x"));
         }},
        {"a merge ending before it starts", "invalid-merge",
         [&] {
             // The last row, 4, comes before the first row, 5.
             sheet.merge({5, 5, 4, 5}, QStringLiteral("x"));
         }},
        {"a merge over an earlier one", "invalid-merge",
         [&] {
             // {1, 1, 2, 2} spans B2:C3, which shares cell B2 with the A1:B2 merge.
             sheet.merge({1, 1, 2, 2}, QStringLiteral("x"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // If the call returns, the case fails; an exception of any other type escapes the loop
            // and fails the whole test.
            c.call();
            ADD_FAILURE() << "accepted";
        } catch (const WorkbookError& error) {
            EXPECT_EQ(error.code(), QString::fromUtf8(c.code));
            // [가-힣] is the Hangul syllable range, so the user message must contain at least one
            // Korean syllable; what() is printed if it does not.
            EXPECT_TRUE(error.userMessage().contains(QRegularExpression(QStringLiteral("[가-힣]"))))
                << error.what();
        }
    }
    // After every refusal, the same sheet still accepts a write (row 5 is cell A6).
    sheet.writeText(5, 0, QStringLiteral("끝"));

    const test::WorkbookContents read = readWorkbook(workbook.finish());
    // The refused addSheet calls added no sheets.
    EXPECT_EQ(read.sheetNames(), QStringList{"Roster"});
    // The refused merges left only the first merge in place.
    EXPECT_EQ(read.sheet(QStringLiteral("Roster")).merges, QStringList{"A1:B2"});
    EXPECT_EQ(read.sheet(QStringLiteral("Roster")).cell("A6").value, QVariant(QStringLiteral("끝")));
}

TEST(WorkbookTest, TheFileIsWrittenInAPrivateFolderThatNothingOutlives) {
    ScratchTemp temp;
    {
        Workbook workbook;
        // The folder exists as soon as the Workbook is constructed, before anything has been
        // written.
        const QFileInfoList folders = temp.entries();
        ASSERT_EQ(folders.size(), 1);
        // Masks every group and other permission bit; none may be set, so the folder is
        // owner-only.
        EXPECT_EQ(folders.first().permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        workbook.addSheet(QStringLiteral("시트")).writeText(0, 0, QStringLiteral("값"));
        EXPECT_FALSE(workbook.finish().isEmpty());
        // Once finish has returned the bytes, the folder is already gone, even though the workbook
        // object still lives.
        EXPECT_TRUE(temp.entries().isEmpty());
    }
    {
        // Destroyed without finish, the workbook still removes its folder.
        Workbook dropped;
        dropped.addSheet(QStringLiteral("시트")).writeText(0, 0, QStringLiteral("값"));
    }
    EXPECT_TRUE(temp.entries().isEmpty());
}

TEST(WorkbookTest, AFileThatCannotBeWrittenIsAnErrorNeverEmptyBytes) {
    ScratchTemp temp;
    Workbook workbook;
    workbook.addSheet(QStringLiteral("시트")).writeText(0, 0, QStringLiteral("값"));
    ASSERT_EQ(temp.entries().size(), 1);
    // Deletes the writer's folder out from under the live workbook.
    ASSERT_TRUE(QDir(temp.entries().first().filePath()).removeRecursively());  // the folder vanished

    try {
        workbook.finish();
        ADD_FAILURE() << "finished without a file";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.code(), QStringLiteral("write-failed"));
        // Compared as an exact string, so changing the wording breaks this test.
        EXPECT_EQ(error.userMessage(), QStringLiteral("엑셀 파일을 만들지 못했어요."));
    }
    // A failed finish also leaves nothing in the scratch folder.
    EXPECT_TRUE(temp.entries().isEmpty());
}

#ifndef Q_OS_WIN
// A disk that fills up while the library writes its parts: it cuts them short without a word and used to
// hand back a workbook that no spreadsheet opens. That is an error now, and nothing is left behind.
TEST(WorkbookTest, AFullDiskWhileWritingIsAnErrorNeverACutWorkbook) {
    ScratchTemp temp;
    Workbook workbook;
    Sheet& sheet = workbook.addSheet(QStringLiteral("명렬표"));
    // 2000 rows × 10 columns gives 20,000 text cells, enough data that writing the parts runs into
    // the size limit.
    for (int row = 0; row < 2000; ++row) {
        for (int column = 0; column < 10; ++column)
            sheet.writeText(row, column, QStringLiteral("%1번 학생의 %2번째 칸").arg(row).arg(column));
    }

    try {
        // 400 × 1024 = 409,600 bytes. The limit lives only inside the try block, so it is gone
        // before the checks after the catch.
        const test::FileSizeLimit fullDisk(400 * 1024);  // room for the workbook, not for its parts
        workbook.finish();
        ADD_FAILURE() << "a cut workbook was handed back";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.code(), QStringLiteral("write-failed"));
    }
    // Even after a failure in the middle of writing, no files or folders remain in the scratch
    // folder.
    EXPECT_TRUE(temp.entries().isEmpty());
}
#endif

}  // namespace
}  // namespace quillory::xlsx
