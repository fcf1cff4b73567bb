#pragma once

#include <QString>

#include <stdexcept>

namespace quillory {

// An operation called in a state that does not allow it (for example nobody is signed in).
class StateError : public std::logic_error {
public:
    explicit StateError(const QString& message)
        : std::logic_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// An argument outside the range an operation accepts; the message is shown to the user.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const QString& message)
        : std::invalid_argument(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace quillory
