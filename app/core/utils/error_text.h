#pragma once

#include <QString>

#include <exception>

namespace quillory {

// The Korean text of a failure for the end of a message such as "저장 실패: <text>": an AppException's
// userMessage(); any other failure gives a general text and its developer text goes to the log only.
QString errorText(std::exception_ptr error);

// Why a record could not be loaded, for a page that shows the failure: that the stored record is damaged
// when it is (RecordTypeError), else `otherwise`, the page's own guess (the network, permissions).
QString loadFailureReason(std::exception_ptr error, const QString& otherwise);

}  // namespace quillory
