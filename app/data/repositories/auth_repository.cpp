/*
 * Wraps the cloud auth client's e-mail, Google and sign-out calls, returning AppUser values and
 * doing the bookkeeping each success needs: the profile document users/{uid} and the remembered
 * sign-in method in preferences. Each success path first awaits the auth call, then passes its
 * follow-up writes through storedOrSignedOut. If such a write fails, the user is signed out again
 * and the caller gets AuthException "sign-in-incomplete". The Google path runs a desktop OAuth
 * flow before the auth call and turns its errors into AuthException codes. Coroutines copy the
 * repository into a local self so that, after each suspension, members are read from that copy
 * rather than through this.
 */
#include "app/data/repositories/auth_repository.h"

#include "app/core/constants/app_config.h"
#include "app/core/utils/error_text.h"
#include "app/data/models/auth_exception.h"

#include <QDebug>

namespace quillory {
namespace {

// The preference key that saveLoginMethod writes and clearLoginMethod removes.
const QString kLastLoginMethod = QStringLiteral("last_login_method");

// Requests the openid, email and profile scopes and passes kGoogleSignInTimeout (120 s) converted
// to milliseconds.
GoogleOAuthDesktop googleFlow(GoogleOAuthDesktop::BrowserLauncher browser) {
    return GoogleOAuthDesktop(
        AppConfig::googleClientId(), AppConfig::googleClientSecret(),
        {QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")},
        std::chrono::duration_cast<std::chrono::milliseconds>(AuthRepository::kGoogleSignInTimeout),
        {QUrl(AppConfig::googleAuthorizationEndpoint()), QUrl(AppConfig::googleTokenEndpoint())},
        std::move(browser));
}

// The flow is taken by value, so it lives in this coroutine frame until signIn finishes. Callers
// only ever see AuthException from it: "access_denied" becomes "cancelled", and any other OAuth
// code becomes "google-oauth-<code>" with the flow's user message.
QCoro::Task<GoogleDesktopCredential> runGoogleFlow(GoogleOAuthDesktop flow) {
    try {
        auto signIn = flow.signIn();
        co_return co_await signIn;
    } catch (const GoogleOAuthException& error) {
        if (error.code() == QStringLiteral("access_denied")) {
            throw AuthException(QStringLiteral("cancelled"), QStringLiteral("구글 로그인이 취소되었어요"));
        }
        throw AuthException(QStringLiteral("google-oauth-") + error.code(), error.userMessage());
    }
}

// Waits for what a sign-in that succeeded stores afterwards. When that fails, signs out again, so that
// nobody stays signed in behind a reported failure, and fails with the message.
QCoro::Task<> storedOrSignedOut(cloud::AuthClient* auth, QCoro::Task<> storing, QString message) {
    // The failure is kept and handled after the handler ends, because co_await may not appear
    // inside a catch block.
    std::exception_ptr failure;
    try {
        co_await storing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    qWarning().noquote() << "[AuthRepository] signing out again after a failed write:" << errorText(failure);
    // A failing sign-out is only logged; the caller still gets "sign-in-incomplete" carrying the
    // given message, not the sign-out's error.
    try {
        auto signOut = auth->signOut();
        co_await signOut;
    } catch (...) {
        qWarning().noquote() << "[AuthRepository] the sign-out failed as well:"
                             << errorText(std::current_exception());
    }
    throw AuthException(QStringLiteral("sign-in-incomplete"), message);
}

// The address of the signed-in account, or the one signed up with while the service has none.
QString accountEmailOf(cloud::AuthClient* auth, const QString& signedUpWith) {
    const std::optional<cloud::AuthUser> user = auth->currentUser();
    return user && !user->email.isEmpty() ? user->email : signedUpWith;
}

// The user-facing messages storedOrSignedOut reports; the sign-up one also says the account
// already exists.
const QString kSignInIncomplete =
    QStringLiteral("로그인 정보를 저장하지 못해 다시 로그아웃했어요. 잠시 후 다시 로그인해 주세요.");
const QString kSignUpIncomplete =
    QStringLiteral("계정은 만들었지만 정보를 저장하지 못해 로그아웃했어요. 로그인 화면에서 로그인해 주세요.");

}  // namespace

AuthRepository::AuthRepository(cloud::AuthClient* auth, std::shared_ptr<GoogleSignInClient> googleSignIn,
                               cloud::CloudDatabase* database, prefs::PreferencesStore* preferences,
                               GoogleOAuthDesktop::BrowserLauncher browser)
    : auth_(auth),
      googleSignIn_(std::move(googleSignIn)),
      database_(database),
      preferences_(preferences),
      browser_(std::move(browser)) {}

QString AuthRepository::resolveEmail(const QString& emailOrLoginId) {
    const QString text = emailOrLoginId.trimmed().toLower();
    if (text.contains(u'@'))
        return text;
    return text + u'@' + AppConfig::loginIdDomain();
}

// Example: "kim01@" plus the login-ID domain gives "kim01". The suffix match is case-sensitive, so
// an address that differs in case is returned whole.
QString AuthRepository::displayId(const std::optional<QString>& email) {
    if (!email || email->isEmpty())
        return QStringLiteral("-");
    const QString loginIdTail = u'@' + AppConfig::loginIdDomain();
    if (email->endsWith(loginIdTail))
        return email->chopped(loginIdTail.size());
    return *email;
}

Stream<std::optional<cloud::AuthUser>> AuthRepository::authStateChanges() const {
    return auth_->authStateChanges();
}

QCoro::Task<AppUser> AuthRepository::signInWithEmail(QString emailOrLoginId, QString password) const {
    const AuthRepository self = *this;
    // A failed sign-in throws here, before anything is remembered.
    auto signIn = self.auth_->signInWithEmailAndPassword(resolveEmail(emailOrLoginId), password);
    const cloud::UserCredential credential = co_await signIn;
    auto remember =
        storedOrSignedOut(self.auth_, self.saveLoginMethod(LoginMethod::email), kSignInIncomplete);
    co_await remember;
    co_return AppUser::fromFirebase(credential.user, LoginMethod::email);
}

QCoro::Task<AppUser> AuthRepository::signUpWithEmail(QString displayName, QString emailOrLoginId,
                                                     QString password) const {
    const AuthRepository self = *this;
    // The resolved address and the trimmed name are used for both the account and its profile
    // document.
    const QString email = resolveEmail(emailOrLoginId);
    const QString name = displayName.trimmed();
    auto create = self.auth_->createUserWithEmailAndPassword(email, password);
    const cloud::UserCredential credential = co_await create;
    auto store = storedOrSignedOut(self.auth_, self.storeNewAccount(name, email, credential.user.uid),
                                   kSignUpIncomplete);
    co_await store;
    // The address comes from the service after the reload in storeNewAccount, falling back to the
    // resolved one.
    co_return AppUser{credential.user.uid, accountEmailOf(self.auth_, email), name, std::nullopt,
                      LoginMethod::email};
}

QCoro::Task<AppUser> AuthRepository::signInWithGoogle() const {
    const AuthRepository self = *this;
    auto flow = runGoogleFlow(googleFlow(self.browser_));
    const GoogleDesktopCredential google = co_await flow;

    // Only "account-exists-with-different-credential" becomes "provider-conflict", carrying the
    // address the error reports; every other AuthError is rethrown unchanged.
    cloud::UserCredential credential;
    std::optional<AuthException> conflict;
    try {
        auto signIn =
            self.auth_->signInWithGoogleCredential(google.idToken, google.accessToken.value_or(QString()));
        credential = co_await signIn;
    } catch (const cloud::AuthError& error) {
        if (error.code() != QStringLiteral("account-exists-with-different-credential"))
            throw;
        conflict = AuthException(QStringLiteral("provider-conflict"),
                                 QStringLiteral("이미 이메일 로그인으로 가입된 계정이에요"), error.email());
    }
    if (conflict)
        throw *conflict;

    auto store = storedOrSignedOut(self.auth_, self.storeGoogleSignIn(credential), kSignInIncomplete);
    co_await store;
    co_return AppUser::fromFirebase(credential.user, LoginMethod::google);
}

QCoro::Task<> AuthRepository::sendPasswordResetEmail(QString emailOrLoginId) const {
    auto send = auth_->sendPasswordResetEmail(resolveEmail(emailOrLoginId));
    co_await send;
}

// Unlike the other methods, no login ID is resolved here. Because any failure yields an empty
// list, callers cannot tell a failed lookup from an address with no methods.
QCoro::Task<QStringList> AuthRepository::fetchSignInMethodsForEmail(QString email) const {
    try {
        auto lookup = auth_->fetchSignInMethodsForEmail(email.trimmed().toLower());
        co_return co_await lookup;
    } catch (...) {
        co_return QStringList();
    }
}

// Failures of the Google client are swallowed. A failure of the cloud sign-out propagates, and the
// remembered method then stays stored.
QCoro::Task<> AuthRepository::signOut() const {
    const AuthRepository self = *this;
    try {
        auto holdsAccount = self.googleSignIn_->isSignedIn();
        if (co_await holdsAccount) {
            auto googleSignOut = self.googleSignIn_->signOut();
            co_await googleSignOut;
        }
    } catch (...) {
        // The platform's Google client is optional; its failures do not stop the sign-out.
    }
    auto signOut = self.auth_->signOut();
    co_await signOut;
    auto forget = self.clearLoginMethod();
    co_await forget;
}

// The steps run in order: display name, then reload so that currentUser reflects it, then the
// profile using that address, then the method. The first failure stops the rest.
QCoro::Task<> AuthRepository::storeNewAccount(QString name, QString email, QString uid) const {
    const AuthRepository self = *this;
    auto rename = self.auth_->updateDisplayName(name);
    co_await rename;
    auto reload = self.auth_->reload();
    co_await reload;
    auto profile = self.createUserDocument(name, accountEmailOf(self.auth_, email), LoginMethod::email, uid);
    co_await profile;
    auto remember = self.saveLoginMethod(LoginMethod::email);
    co_await remember;
}

QCoro::Task<> AuthRepository::storeGoogleSignIn(cloud::UserCredential credential) const {
    const AuthRepository self = *this;
    // Only a new account gets a profile document; a returning Google user only updates the
    // remembered method. An empty display name becomes a fixed default.
    if (credential.isNewUser) {
        const QString name =
            credential.user.displayName.isEmpty() ? QStringLiteral("사용자") : credential.user.displayName;
        auto profile =
            self.createUserDocument(name, credential.user.email, LoginMethod::google, credential.user.uid);
        co_await profile;
    }
    auto remember = self.saveLoginMethod(LoginMethod::google);
    co_await remember;
}

QCoro::Task<> AuthRepository::createUserDocument(QString displayName, QString email, LoginMethod method,
                                                 QString uid) const {
    // The write is a merge, so fields not listed here survive, and both timestamps take the server
    // time of this write.
    const cloud::DocumentReference profile = database_->doc(QStringLiteral("users/") + uid);
    auto write = profile.set({{QStringLiteral("uid"), uid},
                              {QStringLiteral("email"), email},
                              {QStringLiteral("displayName"), displayName},
                              {QStringLiteral("loginMethod"), loginMethodName(method)},
                              {QStringLiteral("createdAt"), cloud::FieldValue::serverTimestamp()},
                              {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}},
                             cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> AuthRepository::saveLoginMethod(LoginMethod method) const {
    auto write = preferences_->setString(kLastLoginMethod, loginMethodName(method));
    co_await write;
}

QCoro::Task<> AuthRepository::clearLoginMethod() const {
    auto write = preferences_->remove(kLastLoginMethod);
    co_await write;
}

}  // namespace quillory
