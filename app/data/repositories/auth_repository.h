#pragma once

#include "app/data/models/app_user.h"
#include "app/services/google_oauth_desktop.h"
#include "app/services/google_sign_in_client.h"
#include "platform/cloud/auth_client.h"
#include "platform/cloud/database.h"
#include "platform/core/stream.h"
#include "platform/prefs/preferences_store.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillory {

// The only way to sign users in and out: e-mail or login-ID sign-in and sign-up, the desktop Google flow,
// password reset, sign-in-method lookup and sign-out. Writes the profile document users/{uid} when an
// account is created and remembers the latest sign-in method under "last_login_method".
class AuthRepository {
public:
    static constexpr std::chrono::seconds kGoogleSignInTimeout{120};

    AuthRepository(cloud::AuthClient* auth, std::shared_ptr<GoogleSignInClient> googleSignIn,
                   cloud::CloudDatabase* database, prefs::PreferencesStore* preferences,
                   GoogleOAuthDesktop::BrowserLauncher browser);

    // A login ID (no "@") becomes "<id>@<login-ID domain>"; the result is trimmed and lower-cased.
    static QString resolveEmail(const QString& emailOrLoginId);
    // The bare ID of an address in the login-ID domain, any other address unchanged, "-" for none.
    static QString displayId(const std::optional<QString>& email);

    // The signed-in user at subscription, then every sign-in and sign-out.
    Stream<std::optional<cloud::AuthUser>> authStateChanges() const;

    QCoro::Task<AppUser> signInWithEmail(QString emailOrLoginId, QString password) const;
    QCoro::Task<AppUser> signUpWithEmail(QString displayName, QString emailOrLoginId, QString password) const;
    // Fails with AuthException "cancelled", "google-oauth-<code>" or "provider-conflict".
    QCoro::Task<AppUser> signInWithGoogle() const;
    QCoro::Task<> sendPasswordResetEmail(QString emailOrLoginId) const;
    // Never fails: an empty list instead.
    QCoro::Task<QStringList> fetchSignInMethodsForEmail(QString email) const;
    QCoro::Task<> signOut() const;

private:
    // What follows a sign-up: the display name, the profile document and the sign-in method.
    QCoro::Task<> storeNewAccount(QString name, QString email, QString uid) const;
    // What follows a Google sign-in: the profile of a new account and the sign-in method.
    QCoro::Task<> storeGoogleSignIn(cloud::UserCredential credential) const;
    QCoro::Task<> createUserDocument(QString displayName, QString email, LoginMethod method,
                                     QString uid) const;
    QCoro::Task<> saveLoginMethod(LoginMethod method) const;
    QCoro::Task<> clearLoginMethod() const;

    cloud::AuthClient* auth_;
    std::shared_ptr<GoogleSignInClient> googleSignIn_;
    cloud::CloudDatabase* database_;
    prefs::PreferencesStore* preferences_;
    GoogleOAuthDesktop::BrowserLauncher browser_;
};

}  // namespace quillory
