/*
 * Builds the sign-in exceptions. The constructor formats the technical text from the code and the
 * message. fromProviderError keeps the provider's code, with a message of its own for
 * "access_denied".
 */
#include "app/services/google_oauth_exception.h"

namespace quillory {

GoogleOAuthException::GoogleOAuthException(QString code, QString message)
    : AppException(code, message, QStringLiteral("GoogleOAuthException(%1): %2").arg(code, message)) {}

GoogleOAuthException GoogleOAuthException::fromProviderError(const QString& code) {
    if (code == QStringLiteral("access_denied"))
        return {code, QStringLiteral("구글 로그인이 취소되었어요")};
    return {code, QStringLiteral("구글 로그인 오류: ") + code};
}

}  // namespace quillory
