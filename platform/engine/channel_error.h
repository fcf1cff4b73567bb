#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <exception>

namespace quillory::engine {

// An error reply of a method channel or an error event of an event channel.
class ChannelError : public std::exception {
public:
    ChannelError(QString code, QString message, QVariant details = {});

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    const QVariant& details() const { return details_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QString message_;
    QVariant details_;
    QByteArray what_;
};

}  // namespace quillory::engine
