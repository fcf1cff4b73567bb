/*
 * Checks the PDF reader against a document made on the spot with QPdfWriter: an A4 portrait page,
 * then an A4 landscape page, each with one line of text in the font loaded from the source tree.
 * The tests cover page sizes in points, the text read back, word boxes that match the ink of a
 * rendering, and the refusal of bytes that are not a document.
 */
#include "tests/support/pdf_reader.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace quillory::test {
namespace {

// Two pages of different sizes, with Korean text in the shipped font.
QByteArray twoPageDocument() {
    const int font = QFontDatabase::addApplicationFont(
        QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts/Pretendard-Regular.ttf"));
    // EXPECT rather than ASSERT because a fatal assertion cannot return from a function that
    // yields a value.
    EXPECT_GE(font, 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    {
        // The painter lives in its own scope so that its destruction finishes the PDF before
        // buffer.data() is taken.
        QPainter painter(&writer);
        painter.setFont(QFont(QFontDatabase::applicationFontFamilies(font).value(0), 14));
        painter.drawText(QPointF(200, 400), QStringLiteral("3학년 2반 학급 일지"));
        // Changing the orientation before newPage() affects only the second page.
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("둘째 쪽 Week 12"));
    }
    return buffer.data();
}

TEST(PdfReaderTest, GivesEachPagesSizeInPointsAndItsText) {
    const PdfContents pdf = readPdf(twoPageDocument());

    ASSERT_EQ(pdf.pageCount(), 2);
    // A4 is 210×297 mm, about 595.3×841.9 points; the landscape page swaps the two.
    EXPECT_NEAR(pdf.pages[0].size.width(), 595.3, 0.5);
    EXPECT_NEAR(pdf.pages[0].size.height(), 841.9, 0.5);
    EXPECT_NEAR(pdf.pages[1].size.width(), 841.9, 0.5);
    EXPECT_NEAR(pdf.pages[1].size.height(), 595.3, 0.5);
    // simplified() collapses the spaces and line breaks that the layout text adds.
    EXPECT_EQ(pdf.pages[0].text.simplified(), QStringLiteral("3학년 2반 학급 일지"));
    EXPECT_EQ(pdf.pages[1].text.simplified(), QStringLiteral("둘째 쪽 Week 12"));
}

// A word's box is where the printed page has its ink.
TEST(PdfReaderTest, GivesWordBoxesWhereThePrintedPageHasInk) {
    const QByteArray bytes = twoPageDocument();
    const PdfPage first = readPdf(bytes).pages[0];
    QStringList words;
    for (const PdfWord& word : first.words)
        words.append(word.text);
    ASSERT_EQ(words, (QStringList{"3학년", "2반", "학급", "일지"}));
    const QRectF box = first.words[2].box;

    const QImage page = renderPdfPage(bytes, 0, 144);
    // At 144 dpi one point is two pixels, so the image width is twice the page width in points.
    EXPECT_EQ(page.width(), qRound(first.size.width() * 2));
    EXPECT_GT(inkedPixels(page, 144, box), 20);
    // The line is alone on the page, so the same box moved three heights down holds no ink at all.
    EXPECT_EQ(inkedPixels(page, 144, box.translated(0, 3 * box.height())), 0);
}

TEST(PdfReaderTest, RefusesBytesThatAreNoPdf) {
    // Both a bare header and empty bytes fail to load.
    EXPECT_THROW(readPdf(QByteArray("%PDF-1.4 not really")), std::runtime_error);
    EXPECT_THROW(readPdf(QByteArray()), std::runtime_error);
}

}  // namespace
}  // namespace quillory::test
