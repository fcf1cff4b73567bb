/*
 * Checks the three mappers that turn an account service error into Korean text for the sign-in,
 * sign-up and password reset pages. Each page has its own set of codes. A code a page does not
 * handle itself, such as internal-error on sign-in or wrong-password on sign-up, comes back behind
 * that page's "… 실패:" prefix. The service's English message does not appear in any expected text.
 */
#include "app/features/auth/utils/auth_error_text.h"

#include "platform/cloud/auth_client.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Map = QString (*)(const cloud::AuthError&);

// One mapper, the code and message of the error given to it, and the text it must return.
struct Case {
    Map map;
    QString code;
    QString message;
    QString expected;
};

TEST(AuthErrorTextTest, EachPageMapsTheCodesItKnows) {
    // The same English message goes with every case, so any expected text that matched only by
    // copying the message would fail.
    const QString any = QStringLiteral("The service says no.");
    const Case cases[] = {
        {auth_error_text::signIn, QStringLiteral("invalid-email"), any,
         QStringLiteral("이메일 형식이 올바르지 않아요")},
        {auth_error_text::signIn, QStringLiteral("user-disabled"), any,
         QStringLiteral("비활성화된 계정이에요")},
        {auth_error_text::signIn, QStringLiteral("user-not-found"), any,
         QStringLiteral("가입되지 않은 이메일이에요")},
        {auth_error_text::signIn, QStringLiteral("wrong-password"), any,
         QStringLiteral("비밀번호가 일치하지 않아요")},
        {auth_error_text::signIn, QStringLiteral("invalid-credential"), any,
         QStringLiteral("이메일 또는 비밀번호가 올바르지 않아요")},
        {auth_error_text::signIn, QStringLiteral("too-many-requests"), any,
         QStringLiteral("잠시 후 다시 시도해주세요")},
        {auth_error_text::signIn, QStringLiteral("network-request-failed"), any,
         QStringLiteral("네트워크 연결을 확인해주세요")},
        {auth_error_text::signIn, QStringLiteral("internal-error"), any,
         QStringLiteral("로그인 실패: 계정 처리 중 오류가 발생했어요")},

        {auth_error_text::signUp, QStringLiteral("invalid-email"), any,
         QStringLiteral("이메일 형식이 올바르지 않아요")},
        {auth_error_text::signUp, QStringLiteral("operation-not-allowed"), any,
         QStringLiteral("가입이 비활성화되어 있어요")},
        {auth_error_text::signUp, QStringLiteral("weak-password"), any,
         QStringLiteral("비밀번호가 너무 약해요 (6자 이상 권장)")},
        {auth_error_text::signUp, QStringLiteral("network-request-failed"), any,
         QStringLiteral("네트워크 연결을 확인해주세요")},
        {auth_error_text::signUp, QStringLiteral("wrong-password"), any,
         QStringLiteral("회원가입 실패: 비밀번호가 일치하지 않아요")},

        {auth_error_text::passwordReset, QStringLiteral("invalid-email"), any,
         QStringLiteral("이메일 형식이 올바르지 않아요")},
        {auth_error_text::passwordReset, QStringLiteral("user-not-found"), any,
         QStringLiteral("등록되지 않은 이메일이에요")},
        {auth_error_text::passwordReset, QStringLiteral("network-request-failed"), any,
         QStringLiteral("네트워크 연결을 확인해주세요")},
        {auth_error_text::passwordReset, QStringLiteral("too-many-requests"), QString(),
         QStringLiteral("재설정 이메일 발송 실패: 잠시 후 다시 시도해주세요")},
    };
    // Each failure names the code that produced it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.map(cloud::AuthError(c.code, c.message)), c.expected) << c.code.toStdString();
    }
}

// On reset, operation-not-allowed is told as an account saved on this computer that cannot be
// reset by e-mail, whatever English message comes with it.
TEST(AuthErrorTextTest, ResetWithoutMailTransportSaysSoInKorean) {
    const QString text = auth_error_text::passwordReset(cloud::AuthError(
        QStringLiteral("operation-not-allowed"), QStringLiteral("This service cannot send e-mail.")));
    EXPECT_EQ(text, QStringLiteral("이 컴퓨터에 저장된 계정은 이메일로 비밀번호를 재설정할 수 없어요"));
}

}  // namespace
}  // namespace quillory
