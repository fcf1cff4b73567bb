#pragma once

#include "platform/cloud/auth_client.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

enum class LoginMethod { email, google };

// "email" or "google": the stored name of a login method.
QString loginMethodName(LoginMethod method);

// The signed-in user.
struct AppUser {
    QString uid;
    QString email;  // empty when the account has none
    QString displayName;
    std::optional<QString> photoUrl;
    LoginMethod loginMethod = LoginMethod::email;

    // Display name: the account's, else the part of the address before its first "@", else "사용자".
    static AppUser fromFirebase(const cloud::AuthUser& user, LoginMethod method);
    QVariantMap toJson() const;

    friend bool operator==(const AppUser&, const AppUser&) = default;
};

}  // namespace quillory
