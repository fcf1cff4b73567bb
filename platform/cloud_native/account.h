#pragma once

#include <QString>

#include <stdexcept>

namespace quillory::cloud_native {

inline const QString kPasswordProvider = QStringLiteral("password");
inline const QString kGoogleProvider = QStringLiteral("google.com");

struct Account {
    QString uid;
    QString email;  // lower-case; empty when the account has none
    QString displayName;
    QString photoUrl;
    QString providerId;
    QString passwordHash;   // Argon2id, only for password accounts
    QString googleSubject;  // only for Google accounts
    bool disabled = false;
};

// A refusal of the account service with its code; `email` names the account that blocks a Google sign-in.
class AccountError : public std::runtime_error {
public:
    AccountError(QString code, const QString& message, QString email = {})
        : std::runtime_error(message.toStdString()), code_(std::move(code)), email_(std::move(email)) {}
    const QString& code() const { return code_; }
    const QString& email() const { return email_; }

private:
    QString code_;
    QString email_;
};

}  // namespace quillory::cloud_native
