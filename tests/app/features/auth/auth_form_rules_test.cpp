/*
 * Checks the e-mail validator and the auth_form_rules field checks. Each check returns
 * std::nullopt for an acceptable value, or the Korean message shown under the field. Sign-in
 * accepts any non-blank ID, while sign-up requires a full e-mail address.
 */
#include "app/features/auth/utils/auth_form_rules.h"
#include "app/features/auth/utils/email_validator.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(EmailValidatorTest, AcceptsAsciiAddressesWithADottedDomainOnly) {
    // A text and whether the validator must accept it.
    struct Case {
        QString text;
        bool valid;
    };
    // Addresses are trimmed, must be ASCII, and need a dotted domain without leading, trailing or
    // doubled dots or hyphens at the edges of a label. "a@" plus 250 letters plus ".kr" is 255
    // characters and is refused, while one letter fewer (254) is accepted.
    const Case cases[] = {
        {QStringLiteral("teacher@school.kr"), true},
        {QStringLiteral("  kim.ha-neul+1@mail.sen.go.kr  "), true},  // trimmed first
        {QStringLiteral("a@b.co"), true},
        {QStringLiteral("teacher"), false},  // a bare login ID
        {QStringLiteral("teacher@school"), false},
        {QStringLiteral(".teacher@school.kr"), false},
        {QStringLiteral("teacher.@school.kr"), false},
        {QStringLiteral("teacher@-school.kr"), false},
        {QStringLiteral("teacher@school-.kr"), false},
        {QStringLiteral("teacher@school..kr"), false},
        {QStringLiteral("선생님@school.kr"), false},
        {QStringLiteral("teacher@school.kr\nx@y.kr"), false},
        {QStringLiteral(""), false},
        {QStringLiteral("a@") + QString(250, QLatin1Char('b')) + QStringLiteral(".kr"), false},  // 255
        {QStringLiteral("a@") + QString(249, QLatin1Char('b')) + QStringLiteral(".kr"), true},   // 254
    };
    // Each failure prints the text that was judged wrongly.
    for (const Case& c : cases)
        EXPECT_EQ(EmailValidator::isValid(c.text), c.valid) << c.text.toStdString();
}

// A blank sign-in ID is refused, but a bare login ID without "@" passes, since the sign-in page
// accepts login IDs.
TEST(AuthFormRulesTest, SignInAcceptsALoginIdAndChecksThePasswordAsTyped) {
    EXPECT_EQ(auth_form_rules::signInId(QStringLiteral("  ")), QStringLiteral("이메일을 입력해주세요"));
    EXPECT_EQ(auth_form_rules::signInId(QStringLiteral("kimteacher")), std::nullopt);

    // Passwords need at least 6 characters counted as typed, so " 1234 " passes with its two
    // blanks.
    EXPECT_EQ(auth_form_rules::password(QString()), QStringLiteral("비밀번호를 입력해주세요"));
    EXPECT_EQ(auth_form_rules::password(QStringLiteral("12345")),
              QStringLiteral("비밀번호는 6자 이상이에요"));
    // Not trimmed: blanks count.
    EXPECT_EQ(auth_form_rules::password(QStringLiteral(" 1234 ")), std::nullopt);
}

TEST(AuthFormRulesTest, SignUpFieldsGiveTheirMessages) {
    using auth_form_rules::confirmation;
    using auth_form_rules::email;
    using auth_form_rules::name;
    // The name is trimmed before counting: " 김 " is one character and is refused, while " 김하늘 "
    // passes.
    EXPECT_EQ(name(QStringLiteral("   ")), QStringLiteral("성함을 입력해주세요"));
    EXPECT_EQ(name(QStringLiteral(" 김 ")), QStringLiteral("성함은 2자 이상이에요"));
    EXPECT_EQ(name(QStringLiteral(" 김하늘 ")), std::nullopt);

    // Sign-up uses the full validator, so the bare login ID accepted at sign-in is refused here.
    EXPECT_EQ(email(QString()), QStringLiteral("이메일을 입력해주세요"));
    EXPECT_EQ(email(QStringLiteral("kimteacher")), QStringLiteral("이메일 형식이 올바르지 않아요"));
    EXPECT_EQ(email(QStringLiteral("kim@school.kr")), std::nullopt);

    // The confirmation is checked for emptiness first, then compared with the password.
    EXPECT_EQ(confirmation(QString(), QStringLiteral("secret1")),
              QStringLiteral("비밀번호를 한 번 더 입력해주세요"));
    EXPECT_EQ(confirmation(QStringLiteral("secret2"), QStringLiteral("secret1")),
              QStringLiteral("비밀번호가 일치하지 않아요"));
    EXPECT_EQ(confirmation(QStringLiteral("secret1"), QStringLiteral("secret1")), std::nullopt);
}

}  // namespace
}  // namespace quillory
