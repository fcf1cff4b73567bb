#pragma once

#include "platform/core/app_exception.h"

#include <QString>

namespace quillory {

// A failure reported by the NEIS service (its result code and message), or the system's own
// "parse_error" / "no_key".
class NeisException : public AppException {
public:
    NeisException(QString code, QString message);

    // The service's own words; userMessage() is the text screens show.
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace quillory
