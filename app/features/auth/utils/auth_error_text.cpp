/*
 * Turns an account-service error into the Korean text a page shows, using one table per page keyed
 * by the service's error code. Each table is a function-local static, built on the first call and
 * reused after that. A code missing from a table falls back to the page's prefix followed by the
 * error's own user message, so every error yields some text.
 */
#include "app/features/auth/utils/auth_error_text.h"

#include "platform/cloud/auth_client.h"

#include <QHash>

namespace quillory::auth_error_text {

namespace {

// The code is looked up first. For example, "weak-password" in the sign-up table returns its fixed
// text, while a code absent from that table returns the sign-up prefix plus userMessage().
QString lookUp(const cloud::AuthError& error, const QHash<QString, QString>& known, const QString& prefix) {
    const auto found = known.constFind(error.code());
    if (found != known.constEnd())
        return *found;
    return prefix + error.userMessage();
}

// Shared by all three tables, so the network and malformed-address failures read the same on every
// page.
const QString kNetwork = QStringLiteral("네트워크 연결을 확인해주세요");
const QString kInvalidEmail = QStringLiteral("이메일 형식이 올바르지 않아요");

}  // namespace

QString signIn(const cloud::AuthError& error) {
    static const QHash<QString, QString> known{
        {QStringLiteral("invalid-email"), kInvalidEmail},
        {QStringLiteral("user-disabled"), QStringLiteral("비활성화된 계정이에요")},
        {QStringLiteral("user-not-found"), QStringLiteral("가입되지 않은 이메일이에요")},
        {QStringLiteral("wrong-password"), QStringLiteral("비밀번호가 일치하지 않아요")},
        {QStringLiteral("invalid-credential"), QStringLiteral("이메일 또는 비밀번호가 올바르지 않아요")},
        {QStringLiteral("too-many-requests"), QStringLiteral("잠시 후 다시 시도해주세요")},
        {QStringLiteral("network-request-failed"), kNetwork},
    };
    return lookUp(error, known, QStringLiteral("로그인 실패: "));
}

QString signUp(const cloud::AuthError& error) {
    static const QHash<QString, QString> known{
        {QStringLiteral("invalid-email"), kInvalidEmail},
        {QStringLiteral("operation-not-allowed"), QStringLiteral("가입이 비활성화되어 있어요")},
        {QStringLiteral("weak-password"), QStringLiteral("비밀번호가 너무 약해요 (6자 이상 권장)")},
        {QStringLiteral("network-request-failed"), kNetwork},
    };
    return lookUp(error, known, QStringLiteral("회원가입 실패: "));
}

QString passwordReset(const cloud::AuthError& error) {
    // The account service on this computer has no mail transport and answers "operation-not-allowed".
    static const QHash<QString, QString> known{
        {QStringLiteral("invalid-email"), kInvalidEmail},
        {QStringLiteral("user-not-found"), QStringLiteral("등록되지 않은 이메일이에요")},
        {QStringLiteral("network-request-failed"), kNetwork},
        {QStringLiteral("operation-not-allowed"),
         QStringLiteral("이 컴퓨터에 저장된 계정은 이메일로 비밀번호를 재설정할 수 없어요")},
    };
    return lookUp(error, known, QStringLiteral("재설정 이메일 발송 실패: "));
}

}  // namespace quillory::auth_error_text
