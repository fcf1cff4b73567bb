/*
 * Tests the class-log PDF export. It covers line budgets by row height, one page per week, file
 * names, unwrapped units, fully inked two-line activities and the empty-range message. Text is
 * read back from the PDF bytes, and ink is checked on a page rendered at 144 dpi. The bundled
 * fonts are loaded once for the suite so page measurements are stable. A fake clock fixes the
 * print stamp.
 */
#include "app/features/class_log/services/class_log_pdf_exporter.h"
#include "platform/ui/fonts.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/support/fake_clock.h"
#include "tests/support/pdf_reader.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::clearedEntry;
using test::logEntry;

const QDate kMonday(2026, 3, 2);

class ClassLogPdfExporterTest : public ::testing::Test {
protected:
    // Loads the fonts once before any test, so text is measured with the bundled fonts rather than
    // system ones.
    static void SetUpTestSuite() { ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts")); }

    // Fixed at 09:30 on 2026-03-03, which is the print stamp the first export test expects.
    test::FakeClock clock_{QDateTime(QDate(2026, 3, 3), QTime(9, 30))};
};

ClassInfo fifthGradeThird() {
    ClassInfo info;
    info.grade = 5;
    info.classNumber = 3;
    return info;
}

// The budget grows with row height: 90 gives {2, 3}, 76 gives {2, 2} and 20 gives {1, 1}.
TEST(CellLineBudgetTest, LinesByRowHeight) {
    EXPECT_EQ(resolveCellLineBudget(90), (CellLineBudget{2, 3}));
    EXPECT_EQ(resolveCellLineBudget(76), (CellLineBudget{2, 2}));
    EXPECT_EQ(resolveCellLineBudget(20), (CellLineBudget{1, 1}));
}

TEST_F(ClassLogPdfExporterTest, OnePageAWeekWithRecordsClearedAndEmptyCells) {
    ClassLogEntry reading = logEntry(kMonday, 1, "국어");
    reading.unit = "2단원 비유하는 표현";
    reading.activity = "시 낭송하기";
    const QList<ClassLogEntry> entries = {reading, clearedEntry(kMonday.addDays(1), 2),
                                          logEntry(kMonday.addDays(2), 7, "<b>과학</b>")};
    const ClassLogPdf pdf =
        ClassLogPdfExporter::build(fifthGradeThird(), kMonday, kMonday.addDays(4), entries);
    // The name is the class label, then the dates in ISO form joined by a tilde.
    EXPECT_EQ(pdf.fileName, "5학년 3반_수업일지_2026-03-02~2026-03-06.pdf");
    const test::PdfContents read = test::readPdf(pdf.bytes);
    ASSERT_EQ(read.pageCount(), 1);
    const QString text = read.pages.first().text;
    // The reader may split or join a right-aligned run's spaces, so spaces are left out of the comparison.
    const QString compact = QString(text).remove(QLatin1Char(' '));
    for (const char* expected :
         {"5학년 3반 수업일지", "1 / 1", "2026.03.02 ~ 2026.03.06", "전체 기간", "2026-03-02 ~ 2026-03-06",
          "국어", "2단원", "시 낭송하기", "수업 안 함", "—", "<b>과학</b>", "출력 2026-03-03 09:30"}) {
        EXPECT_TRUE(compact.contains(QString::fromUtf8(expected).remove(QLatin1Char(' ')))) << expected;
    }
    // Period 7 of a six-period class adds a seventh row.
    EXPECT_TRUE(text.contains("7"));
}

// Texts are measured on the page, not on the screen: a unit that fits its cell stays on one line.
TEST_F(ClassLogPdfExporterTest, AUnitThatFitsItsCellIsNotWrapped) {
    ClassLogEntry writing = logEntry(kMonday, 1, "국어");
    writing.unit = "3단원 짜임새 있는 글";
    const ClassLogPdf pdf =
        ClassLogPdfExporter::build(fifthGradeThird(), kMonday, kMonday.addDays(4), {writing});
    const QString text = test::readPdf(pdf.bytes).pages.first().text;
    // The unit must appear unbroken on one extracted text line once spaces are removed.
    bool whole = false;
    for (QString line : text.split(QLatin1Char('\n')))
        whole = whole || line.remove(QLatin1Char(' ')).contains("3단원짜임새있는글");
    EXPECT_TRUE(whole) << text.toStdString();
}

// An activity of two lines in a 90 pt row (room for three) prints both: each line's words carry ink.
TEST_F(ClassLogPdfExporterTest, EveryLineOfATwoLineActivityIsPrinted) {
    ClassLogEntry reading = logEntry(kMonday, 1, "국어");
    reading.unit = "2단원";
    reading.activity = "중심 문장 찾기\n모둠별 발표";
    const QByteArray bytes =
        ClassLogPdfExporter::build(fifthGradeThird(), kMonday, kMonday.addDays(4), {reading}).bytes;
    const test::PdfPage page = test::readPdf(bytes).pages.first();
    const QImage printed = test::renderPdfPage(bytes, 0, 144);
    QStringList inked;
    for (const test::PdfWord& word : page.words) {
        // A word counts as printed only with more than 10 inked pixels in its box, so words that
        // exist only in the text layer fail.
        if (test::inkedPixels(printed, 144, word.box) > 10)
            inked.append(word.text);
    }
    for (const char* word : {"중심", "문장", "찾기", "모둠별", "발표"})
        EXPECT_TRUE(inked.contains(QString::fromUtf8(word)))
            << word << " in " << inked.join(' ').toStdString();
}

TEST_F(ClassLogPdfExporterTest, NamesAndPagesByRange) {
    // With no class info the file name falls back to a generic class label.
    EXPECT_EQ(ClassLogPdfExporter::fileName(std::nullopt, kMonday, kMonday.addDays(4)),
              "학급_수업일지_2026-03-02~2026-03-06.pdf");
    // Wednesday to the next Wednesday spans two weeks and so gives two pages.
    const ClassLogPdf twoWeeks =
        ClassLogPdfExporter::build(std::nullopt, kMonday.addDays(2), kMonday.addDays(9), {});
    EXPECT_EQ(test::readPdf(twoWeeks.bytes).pageCount(), 2);
    // An end before the start still gives one page, which carries the no-records message.
    const ClassLogPdf none = ClassLogPdfExporter::build(std::nullopt, kMonday, kMonday.addDays(-3), {});
    const test::PdfContents empty = test::readPdf(none.bytes);
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(empty.pages.first().text.contains("해당 기간에 수업일지가 없습니다."));
}

}  // namespace
}  // namespace quillory
