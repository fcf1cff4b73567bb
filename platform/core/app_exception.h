#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace quillory {

// The base of every failure a teacher may be told about.
//   code()        a stable name the program tests ("permission-denied", "ERROR-300", "cancelled");
//   userMessage() the Korean sentence a screen shows (errorText gives it for any AppException);
//   what()        the developer's text ("<Type>(<code>): <detail>") for logs only, never for a screen.
// A failure that is not an AppException reaches a screen only as a generic Korean text.
// Header-only so that every platform library can derive from it without a link dependency.
class AppException : public std::exception {
public:
    const QString& code() const { return code_; }
    const QString& userMessage() const { return userMessage_; }
    const char* what() const noexcept override { return what_.constData(); }

protected:
    AppException(QString code, QString userMessage, const QString& developerText)
        : code_(std::move(code)), userMessage_(std::move(userMessage)), what_(developerText.toUtf8()) {}

private:
    QString code_;
    QString userMessage_;
    QByteArray what_;
};

}  // namespace quillory
