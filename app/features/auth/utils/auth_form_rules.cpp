/*
 * Holds the field checks for the auth forms. Each returns the first failing message, checked in
 * order (empty, then too short or malformed, then mismatch), or nothing when the text passes.
 */
#include "app/features/auth/utils/auth_form_rules.h"

#include "app/features/auth/utils/email_validator.h"

namespace quillory::auth_form_rules {

namespace {

constexpr int kMinPasswordLength = 6;
constexpr int kMinNameLength = 2;

}  // namespace

std::optional<QString> signInId(const QString& text) {
    if (text.trimmed().isEmpty())
        return QStringLiteral("이메일을 입력해주세요");
    return std::nullopt;
}

std::optional<QString> email(const QString& text) {
    if (text.trimmed().isEmpty())
        return QStringLiteral("이메일을 입력해주세요");
    if (!EmailValidator::isValid(text))
        return QStringLiteral("이메일 형식이 올바르지 않아요");
    return std::nullopt;
}

// Length counts UTF-16 units of the untrimmed text, so "12345" fails, while two spaces followed by
// "1234" reach 6 and pass.
std::optional<QString> password(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("비밀번호를 입력해주세요");
    if (text.size() < kMinPasswordLength)
        return QStringLiteral("비밀번호는 6자 이상이에요");
    return std::nullopt;
}

std::optional<QString> name(const QString& text) {
    // Both checks use the trimmed text, so " A " counts as one character and fails the
    // two-character minimum.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("성함을 입력해주세요");
    if (trimmed.size() < kMinNameLength)
        return QStringLiteral("성함은 2자 이상이에요");
    return std::nullopt;
}

std::optional<QString> confirmation(const QString& text, const QString& password) {
    if (text.isEmpty())
        return QStringLiteral("비밀번호를 한 번 더 입력해주세요");
    // Compared exactly as typed, so a trailing space in only one of the two fields is a mismatch.
    if (text != password)
        return QStringLiteral("비밀번호가 일치하지 않아요");
    return std::nullopt;
}

}  // namespace quillory::auth_form_rules
