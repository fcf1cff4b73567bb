#pragma once

#include <QString>

#include <optional>

namespace quillory {

// The checks of the sign-in and sign-up forms, run when an action starts (not while typing).
// Each returns the message to show under the field, or none when the text passes.
namespace auth_form_rules {

// Sign-in: any non-blank text, so that a bare login ID passes.
std::optional<QString> signInId(const QString& text);
// Sign-up and password reset: a full e-mail address.
std::optional<QString> email(const QString& text);
// Taken as typed, not trimmed.
std::optional<QString> password(const QString& text);
std::optional<QString> name(const QString& text);
std::optional<QString> confirmation(const QString& text, const QString& password);

}  // namespace auth_form_rules

}  // namespace quillory
