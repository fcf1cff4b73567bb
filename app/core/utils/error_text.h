#pragma once

#include <QString>

#include <exception>

namespace quillory {

// The Korean text of a failure for the end of a message such as "저장 실패: <text>": an AppException's
// userMessage(); any other failure gives a general text and its developer text goes to the log only.
QString errorText(std::exception_ptr error);

}  // namespace quillory
