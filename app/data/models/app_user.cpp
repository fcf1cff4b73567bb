/*
 * Builds the app's signed-in user from the cloud auth user and turns it into a map of plain
 * values; the login method goes out as its stored name.
 */
#include "app/data/models/app_user.h"

namespace quillory {

QString loginMethodName(LoginMethod method) {
    return method == LoginMethod::google ? QStringLiteral("google") : QStringLiteral("email");
}

AppUser AppUser::fromFirebase(const cloud::AuthUser& user, LoginMethod method) {
    QString displayName = user.displayName;
    // An address "kim@school" gives "kim", an address with no "@" is kept whole, and an empty
    // address stays empty, so the fallback below applies.
    if (displayName.isEmpty())
        displayName = user.email.section(u'@', 0, 0);
    if (displayName.isEmpty())
        displayName = QStringLiteral("사용자");
    // An empty photo link becomes no value, which toJson then writes as a null QVariant.
    std::optional<QString> photoUrl;
    if (!user.photoUrl.isEmpty())
        photoUrl = user.photoUrl;
    return AppUser{user.uid, user.email, displayName, photoUrl, method};
}

QVariantMap AppUser::toJson() const {
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("email"), email},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("photoUrl"), photoUrl ? QVariant(*photoUrl) : QVariant()},
            {QStringLiteral("loginMethod"), loginMethodName(loginMethod)}};
}

}  // namespace quillory
