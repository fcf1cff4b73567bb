/*
 * Resolves the signed-in user afresh at each call. uid asks the auth client every time and throws
 * StateError with the repository's own text when there is no user. Every document reference is
 * built from that uid, so every scoped method fails the same way while signed out.
 */
#include "app/data/repositories/repository_scope.h"

#include "app/core/utils/state_error.h"
#include "app/core/utils/user_year_doc.h"

namespace quillory {

QString notSignedInText(const char* repositoryName) {
    return QString::fromLatin1(repositoryName) + QStringLiteral(": 로그인된 사용자가 없습니다");
}

UserScope::UserScope(cloud::AuthClient* auth, cloud::CloudDatabase* database, QString notSignedInText)
    : auth_(auth), database_(database), notSignedInText_(std::move(notSignedInText)) {}

QString UserScope::uid() const {
    const std::optional<cloud::AuthUser> user = auth_->currentUser();
    // An empty uid is treated the same as no user.
    if (!user || user->uid.isEmpty())
        throw StateError(notSignedInText_);
    return user->uid;
}

cloud::DocumentReference UserScope::userDoc() const {
    return database_->doc(QStringLiteral("users/") + uid());
}

YearScope::YearScope(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear,
                     QString notSignedInText)
    : UserScope(auth, database, std::move(notSignedInText)), schoolYear_(schoolYear) {}

// The choice between the year path and the user path is made by userYearDoc; this passes only the
// uid and the year.
cloud::DocumentReference YearScope::yearDoc() const {
    return userYearDoc(database(), uid(), schoolYear_);
}

cloud::DocumentReference YearScope::explicitYearDoc() const {
    return quillory::explicitYearDoc(database(), uid(), schoolYear_);
}

}  // namespace quillory
