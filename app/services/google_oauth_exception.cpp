#include "app/services/google_oauth_exception.h"

namespace quillory {

GoogleOAuthException::GoogleOAuthException(QString code, QString message)
    : code_(std::move(code)), message_(std::move(message)), what_(toString().toUtf8()) {}

GoogleOAuthException GoogleOAuthException::fromProviderError(const QString& code) {
    if (code == QStringLiteral("access_denied"))
        return {code, QStringLiteral("구글 로그인이 취소되었어요")};
    return {code, QStringLiteral("구글 로그인 오류: ") + code};
}

QString GoogleOAuthException::toString() const {
    return QStringLiteral("GoogleOAuthException(%1): %2").arg(code_, message_);
}

}  // namespace quillory
