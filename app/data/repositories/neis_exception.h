#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace quillory {

// A failure reported by the NEIS service (its result code and message), or the system's own
// "parse_error" / "no_key".
class NeisException : public std::exception {
public:
    NeisException(QString code, QString message);

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // The text screens show.
    QString userMessage() const;
    // "NeisException(<code>): <message>"
    QString toString() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QString message_;
    QByteArray what_;
};

}  // namespace quillory
