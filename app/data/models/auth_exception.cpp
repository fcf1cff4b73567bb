/*
 * Builds the sign-in failure, with a developer text made from the code, the message and, when
 * given, the blocking account's address.
 */
#include "app/data/models/auth_exception.h"

namespace quillory {
namespace {

QString developerText(const QString& code, const QString& message, const std::optional<QString>& email) {
    // Example: code "cancelled", message "m" and address a give "AuthException(cancelled): m [a]".
    QString text = QStringLiteral("AuthException(%1): %2").arg(code, message);
    if (email)
        text += QStringLiteral(" [%1]").arg(*email);
    return text;
}

}  // namespace

AuthException::AuthException(QString code, QString message, std::optional<QString> email)
    : AppException(code, message, developerText(code, message, email)), email_(std::move(email)) {}

}  // namespace quillory
