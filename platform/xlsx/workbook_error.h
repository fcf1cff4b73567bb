#pragma once

#include "platform/core/app_exception.h"

#include <QString>

namespace quillory::xlsx {

// Why a workbook could not be written: a stable code and a Korean message for the teacher.
// Codes: "invalid-sheet-name", "duplicate-sheet-name", "invalid-cell", "invalid-number", "text-too-long",
// "invalid-merge", "write-failed".
class WorkbookError : public AppException {
public:
    WorkbookError(QString code, QString message);
};

}  // namespace quillory::xlsx
