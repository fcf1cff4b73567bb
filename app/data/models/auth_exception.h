#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace quillory {

// A sign-in failure that the sign-in screens branch on: of the Google sign-in ("cancelled",
// "provider-conflict", "google-oauth-<code>"), or "sign-in-incomplete" for a sign-in undone because what
// it stores afterwards could not be written.
class AuthException : public std::exception {
public:
    AuthException(QString code, QString message, std::optional<QString> email = std::nullopt);

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // The address of the account that blocks the sign-in ("provider-conflict" only).
    const std::optional<QString>& email() const { return email_; }

    // "AuthException(<code>): <message>" with " [<email>]" when an address is present.
    QString toString() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QString message_;
    std::optional<QString> email_;
    QByteArray what_;
};

}  // namespace quillory
