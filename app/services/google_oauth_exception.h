#pragma once

#include "platform/core/app_exception.h"

#include <QString>

namespace quillory {

// A failure of the desktop Google sign-in flow: "not-configured" (no client id), "browser-launch-failed",
// "timeout", "state-mismatch", "no-code", "token-exchange-failed", "no-id-token" or the identity provider's
// own error code.
class GoogleOAuthException : public AppException {
public:
    GoogleOAuthException(QString code, QString message);

    // The exception for an "error" the identity provider sent back with the redirect.
    static GoogleOAuthException fromProviderError(const QString& code);
};

}  // namespace quillory
