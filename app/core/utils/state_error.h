#pragma once

#include "platform/core/app_exception.h"

#include <QString>

namespace quillory {

// An operation called in a state that does not allow it (nobody signed in); the message is shown to the
// user. Code "failed-precondition".
class StateError : public AppException {
public:
    explicit StateError(const QString& message)
        : AppException(QStringLiteral("failed-precondition"), message,
                       QStringLiteral("StateError: ") + message) {}
};

// An argument outside the range an operation accepts; the message is shown to the user. Code
// "invalid-argument".
class ArgumentError : public AppException {
public:
    explicit ArgumentError(const QString& message)
        : AppException(QStringLiteral("invalid-argument"), message,
                       QStringLiteral("ArgumentError: ") + message) {}
};

}  // namespace quillory
