#include "app/data/models/auth_exception.h"

namespace quillory {

AuthException::AuthException(QString code, QString message, std::optional<QString> email)
    : code_(std::move(code)),
      message_(std::move(message)),
      email_(std::move(email)),
      what_(toString().toUtf8()) {}

QString AuthException::toString() const {
    QString text = QStringLiteral("AuthException(%1): %2").arg(code_, message_);
    if (email_)
        text += QStringLiteral(" [%1]").arg(*email_);
    return text;
}

}  // namespace quillory
