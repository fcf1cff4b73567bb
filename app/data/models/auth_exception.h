#pragma once

#include "platform/core/app_exception.h"

#include <QString>

#include <optional>

namespace quillory {

// A sign-in failure that the sign-in screens branch on: of the Google sign-in ("cancelled",
// "provider-conflict", "google-oauth-<code>"), or "sign-in-incomplete" for a sign-in undone because what
// it stores afterwards could not be written.
class AuthException : public AppException {
public:
    AuthException(QString code, QString message, std::optional<QString> email = std::nullopt);

    // The address of the account that blocks the sign-in ("provider-conflict" only).
    const std::optional<QString>& email() const { return email_; }

private:
    std::optional<QString> email_;
};

}  // namespace quillory
