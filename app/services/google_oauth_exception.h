#pragma once

#include <QString>

#include <exception>

namespace quillory {

// A failure of the desktop Google sign-in flow: "not-configured" (no client id), "browser-launch-failed",
// "timeout", "state-mismatch", "no-code", "token-exchange-failed", "no-id-token" or the identity provider's
// own error code.
class GoogleOAuthException : public std::exception {
public:
    GoogleOAuthException(QString code, QString message);

    // The exception for an "error" the identity provider sent back with the redirect.
    static GoogleOAuthException fromProviderError(const QString& code);

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // "GoogleOAuthException(<code>): <message>"
    QString toString() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QString message_;
    QByteArray what_;
};

}  // namespace quillory
