/*
 * Opens PDF bytes with Poppler and turns them into plain values a test can check: each page's
 * size, its text in page layout, and its words with their boxes. It can also render one page to an
 * image and count the dark pixels inside a box given in points. Every public function opens the
 * document afresh from the bytes, so calls share no state. open() and pageOf() turn unreadable
 * documents and pages into std::runtime_error.
 */
#include "tests/support/pdf_reader.h"

#include <poppler-qt6.h>

#include <stdexcept>

namespace quillory::test {

namespace {

std::unique_ptr<Poppler::Document> open(const QByteArray& bytes) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    // Password-locked documents are refused with the same error as bytes that do not parse.
    if (!document || document->isLocked())
        throw std::runtime_error("pdf reader: not a PDF document that can be opened");
    return document;
}

std::unique_ptr<Poppler::Page> pageOf(const Poppler::Document& document, int index) {
    std::unique_ptr<Poppler::Page> page = document.page(index);
    if (!page)
        throw std::runtime_error("pdf reader: page " + std::to_string(index + 1) + " cannot be read");
    return page;
}

}  // namespace

PdfContents readPdf(const QByteArray& bytes) {
    const std::unique_ptr<Poppler::Document> document = open(bytes);
    PdfContents contents;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = pageOf(*document, i);
        QList<PdfWord> words;
        for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
            words.append({box->text(), box->boundingBox()});
        // A null QRectF asks Poppler for the text of the whole page.
        contents.pages.append({page->pageSizeF(), page->text(QRectF()), words});
    }
    return contents;
}

QImage renderPdfPage(const QByteArray& bytes, int page, double dpi) {
    const std::unique_ptr<Poppler::Document> document = open(bytes);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return pageOf(*document, page)->renderToImage(dpi, dpi);
}

int inkedPixels(const QImage& page, double dpi, const QRectF& box) {
    // Points are 1/72 inch, so at 144 dpi the scale is 2 and a box at (100, 50) of 30×10 points
    // covers pixels 200–260 by 100–120.
    const double scale = dpi / 72;
    const QRect pixels =
        QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect().intersected(page.rect());
    int inked = 0;
    // QRect's bottom and right are inclusive, hence <=. A pixel counts as ink when its grey level
    // is below 160 of 255.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            inked += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
    }
    return inked;
}

}  // namespace quillory::test
