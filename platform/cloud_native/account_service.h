#pragma once

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud_native/account.h"
#include "platform/cloud_native/account_table.h"
#include "platform/cloud_native/password_hasher.h"
#include "platform/cloud_native/session_file.h"
#include "platform/cloud_native/sign_in_throttle.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace quillory::cloud_native {

struct AccountSettings {
    cloud::DemoAccount demo;
    QString googleClientId;
    QString sessionFilePath;
    PasswordHasher::Cost passwordHashCost = PasswordHasher::Cost::Interactive;
};

struct SignInResult {
    Account account;
    bool isNewUser = false;
};

// Local accounts: e-mail and password, Google credentials, the demo account and the signed-in session.
// Refusals throw AccountError with the service's codes.
class AccountService : public QObject {
    Q_OBJECT
public:
    AccountService(SqliteDatabase& database, AccountSettings settings);

    std::optional<Account> currentUser() const { return currentUser_; }
    const cloud::DemoAccount& demoAccount() const { return settings_.demo; }
    // Whether the stored account with the demo uid is the demo account (its e-mail address too).
    bool holdsDemoAccount();

    SignInResult signInWithEmail(const QString& email, const QString& password);
    SignInResult createUser(const QString& email, const QString& password);
    void updateDisplayName(const QString& displayName);
    Account reload();
    SignInResult signInWithGoogle(const QString& idToken);
    void sendPasswordResetEmail(const QString& email);
    QStringList signInMethods(const QString& email);
    void signOut();
    // Administration (and tests): a disabled account cannot sign in.
    void setDisabled(const QString& uid, bool disabled);

signals:
    // Each sign-in and sign-out; a profile change is not one.
    void signedInUserChanged();

private:
    void ensureDemoAccount();
    void restoreSession();
    Account requireCurrentUser() const;
    bool acceptsPassword(Account& account, const QString& password);
    SignInResult signIn(const Account& account, bool isNewUser);

    AccountSettings settings_;
    AccountTable table_;
    PasswordHasher hasher_;
    SessionFile session_;
    SignInThrottle throttle_;
    std::optional<Account> currentUser_;
};

}  // namespace quillory::cloud_native
