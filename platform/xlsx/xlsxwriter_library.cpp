#include "platform/xlsx/xlsxwriter_library.h"

#include "platform/xlsx/workbook_error.h"

#include <QLibrary>

namespace quillory::xlsx {
namespace {

WorkbookError notLoaded(const QString& why) {
    return WorkbookError(QStringLiteral("write-failed"),
                         QStringLiteral("엑셀 파일을 만드는 구성 요소를 불러오지 못했어요: %1").arg(why));
}

XlsxWriter load() {
    // Stays loaded: QLibrary unloads only when asked to.
    QLibrary library(QStringLiteral("xlsxwriter"), 4);
    if (!library.load())
        throw notLoaded(library.errorString());
    XlsxWriter functions;
#define QUILLORY_XLSXWRITER_RESOLVE(name)                                                \
    functions.name = reinterpret_cast<decltype(functions.name)>(library.resolve(#name)); \
    if (functions.name == nullptr)                                                       \
        throw notLoaded(QStringLiteral(#name));
    QUILLORY_XLSXWRITER_FUNCTIONS(QUILLORY_XLSXWRITER_RESOLVE)
#undef QUILLORY_XLSXWRITER_RESOLVE
    return functions;
}

}  // namespace

const XlsxWriter& xlsxWriter() {
    // A failed load throws out of the initialisation, so the next workbook tries again.
    static const XlsxWriter loaded = load();
    return loaded;
}

}  // namespace quillory::xlsx
