#include "tests/support/pdf_reader.h"

#include <poppler-qt6.h>

#include <stdexcept>

namespace quillory::test {

PdfContents readPdf(const QByteArray& bytes) {
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document || document->isLocked())
        throw std::runtime_error("pdf reader: not a PDF document that can be opened");
    PdfContents contents;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            throw std::runtime_error("pdf reader: page " + std::to_string(i + 1) + " cannot be read");
        contents.pages.append({page->pageSizeF(), page->text(QRectF())});
    }
    return contents;
}

}  // namespace quillory::test
