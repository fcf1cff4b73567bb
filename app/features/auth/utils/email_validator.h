#pragma once

#include <QString>

namespace quillory {

// The e-mail check of the sign-up page and the password-reset dialog (sign-in accepts bare login IDs).
class EmailValidator {
public:
    // True when the trimmed text has 1 to 254 characters and is an ASCII address with a dotted domain.
    static bool isValid(const QString& text);
};

}  // namespace quillory
