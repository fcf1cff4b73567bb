#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

namespace quillory::test {

struct PdfPage {
    QSizeF size;   // in points (1/72 inch), as the page's crop box gives it
    QString text;  // in the physical layout of the page
};

struct PdfContents {
    QList<PdfPage> pages;

    qsizetype pageCount() const { return pages.size(); }
};

// Reads a PDF document back through an independent reader (Poppler). Throws std::runtime_error when the
// bytes are not a PDF document it can open.
PdfContents readPdf(const QByteArray& bytes);

}  // namespace quillory::test
