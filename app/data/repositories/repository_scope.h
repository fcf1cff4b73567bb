#pragma once

#include "platform/cloud/auth_client.h"
#include "platform/cloud/database.h"

#include <QString>

namespace quillory {

// "<repository>: 로그인된 사용자가 없습니다", the usual text of a repository used while nobody is signed in.
QString notSignedInText(const char* repositoryName);

// What every repository of a user's data holds: the account and database clients, and the text of its
// error when nobody is signed in. The user is looked up at every call, never stored, so a repository
// works for whoever is signed in at that moment.
class UserScope {
public:
    UserScope(cloud::AuthClient* auth, cloud::CloudDatabase* database, QString notSignedInText);

    cloud::AuthClient& auth() const { return *auth_; }
    cloud::CloudDatabase& database() const { return *database_; }

    // The signed-in user's id; throws StateError with the repository's text when nobody is signed in.
    QString uid() const;
    // users/{uid}
    cloud::DocumentReference userDoc() const;

private:
    cloud::AuthClient* auth_;
    cloud::CloudDatabase* database_;
    QString notSignedInText_;
};

// A UserScope for the data of one school year.
class YearScope : public UserScope {
public:
    YearScope(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear,
              QString notSignedInText);

    int schoolYear() const { return schoolYear_; }
    // userYearDoc of the signed-in user: users/{uid}/years/{year}, or users/{uid} for the demo account.
    cloud::DocumentReference yearDoc() const;
    // users/{uid}/years/{year} for every account.
    cloud::DocumentReference explicitYearDoc() const;

private:
    int schoolYear_;
};

}  // namespace quillory
