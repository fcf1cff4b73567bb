#include "platform/xlsx/workbook_error.h"

namespace quillory::xlsx {

WorkbookError::WorkbookError(QString code, QString message)
    : code_(std::move(code)), message_(std::move(message)), what_(message_.toUtf8()) {}

}  // namespace quillory::xlsx
