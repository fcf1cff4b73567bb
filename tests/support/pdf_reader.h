#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace quillory::test {

// One word of a page's text layer and the box it claims, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;   // in points (1/72 inch), as the page's crop box gives it
    QString text;  // in the physical layout of the page
    QList<PdfWord> words;
};

struct PdfContents {
    QList<PdfPage> pages;

    qsizetype pageCount() const { return pages.size(); }
};

// Reads a PDF document back through an independent reader (Poppler). Throws std::runtime_error when the
// bytes are not a PDF document it can open.
PdfContents readPdf(const QByteArray& bytes);

// The page (from 0) as that reader prints it at `dpi`, antialiased; throws as readPdf does.
QImage renderPdfPage(const QByteArray& bytes, int page, double dpi);

// How many pixels of `page`, printed at `dpi`, inside `box` (in points) carry ink: darker than light grey.
int inkedPixels(const QImage& page, double dpi, const QRectF& box);

}  // namespace quillory::test
