/*
 * Checks an address against one anchored regex, which is built lazily and then reused, after a
 * trim and a length guard.
 */
#include "app/features/auth/utils/email_validator.h"

#include <QRegularExpression>

namespace quillory {

namespace {

const QRegularExpression& pattern() {
    static const QRegularExpression expression(QRegularExpression::anchoredPattern(QStringLiteral(
        "[a-zA-Z0-9]([a-zA-Z0-9._%+-]*[a-zA-Z0-9])?"
        "@[a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?(\\.[a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?)+")));
    return expression;
}

}  // namespace

bool EmailValidator::isValid(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 254)
        return false;
    return pattern().match(trimmed).hasMatch();
}

}  // namespace quillory
