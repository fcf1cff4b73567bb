#pragma once

#include "platform/core/app_exception.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace quillory::engine {
class Messenger;
}

namespace quillory::cloud {

struct AuthUser {
    QString uid;
    QString email;
    QString displayName;
    QString photoUrl;
    QString providerId;  // "password" or "google.com"
    friend bool operator==(const AuthUser&, const AuthUser&) = default;
};

struct UserCredential {
    AuthUser user;
    bool isNewUser = false;
};

// A failure of the account service, with its code ("invalid-email", "user-disabled", "user-not-found",
// "wrong-password", "invalid-credential", "too-many-requests", "network-request-failed",
// "email-already-in-use", "operation-not-allowed", "weak-password",
// "account-exists-with-different-credential" with the blocking account's e-mail).
class AuthError : public AppException {
public:
    AuthError(QString code, QString message, QString email = {});
    // The service's own words, for the log; userMessage() says it in Korean by the code.
    const QString& message() const { return message_; }
    const QString& email() const { return email_; }

private:
    QString message_;
    QString email_;
};

// The application's side of the account service.
class AuthClient {
public:
    explicit AuthClient(engine::Messenger& messenger);
    ~AuthClient();

    // Reads the restored session once; call before the first currentUser().
    QCoro::Task<> initialize();
    std::optional<AuthUser> currentUser() const;
    // The current state on listening, then one event per sign-in or sign-out.
    Stream<std::optional<AuthUser>> authStateChanges() const;

    QCoro::Task<UserCredential> signInWithEmailAndPassword(QString email, QString password);
    QCoro::Task<UserCredential> createUserWithEmailAndPassword(QString email, QString password);
    QCoro::Task<> updateDisplayName(QString displayName);
    QCoro::Task<> reload();
    QCoro::Task<UserCredential> signInWithGoogleCredential(QString idToken, QString accessToken);
    QCoro::Task<> sendPasswordResetEmail(QString email);
    QCoro::Task<QStringList> fetchSignInMethodsForEmail(QString email);
    QCoro::Task<> signOut();

    struct State;  // shared with operations still running

private:
    engine::Messenger& messenger_;
    std::shared_ptr<State> state_;
};

}  // namespace quillory::cloud
