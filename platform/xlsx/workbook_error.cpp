/*
 * Builds the module's error type, formatting its detail text from the code and the message.
 */
#include "platform/xlsx/workbook_error.h"

namespace quillory::xlsx {

WorkbookError::WorkbookError(QString code, QString message)
    : AppException(code, message, QStringLiteral("WorkbookError(%1): %2").arg(code, message)) {}

}  // namespace quillory::xlsx
