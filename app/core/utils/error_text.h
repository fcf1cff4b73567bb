#pragma once

#include <QString>

#include <exception>

namespace quillory {

// The text of a failure for the end of a message such as "저장 실패: <text>": the service's or the
// operation's own message when it has one, else what the exception says.
QString errorText(std::exception_ptr error);

}  // namespace quillory
