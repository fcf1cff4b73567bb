/*
 * Keeps local accounts in a SQLite-backed table, and the signed-in user both in memory and in a
 * session file that survives restarts. Email sign-in checks a per-address throttle, then the
 * password hash, then the disabled flag. Google sign-in verifies the ID token and finds or creates
 * the account by its subject. Every successful sign-in passes through signIn, which records the
 * session and emits signedInUserChanged. The demo account is created from the settings at
 * start-up, and its stored hash is refreshed when its configured password changes.
 */
#include "platform/cloud_native/account_service.h"

#include "platform/cloud_native/google_id_token.h"
#include "platform/core/clock.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <sodium.h>

namespace quillory::cloud_native {
namespace {

constexpr int kMinPasswordLength = 6;
constexpr int kUidLength = 28;

[[noreturn]] void refuseDisabled() {
    throw AccountError(QStringLiteral("user-disabled"), QStringLiteral("This account has been disabled."));
}

QString normalizedEmail(const QString& email) {
    return email.trimmed().toLower();
}

QString checkedEmail(const QString& email) {
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    const QString normalized = normalizedEmail(email);
    if (!pattern.match(normalized).hasMatch()) {
        throw AccountError(QStringLiteral("invalid-email"),
                           QStringLiteral("The e-mail address is badly formatted."));
    }
    return normalized;
}

QString generateUid() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString uid;
    for (int i = 0; i < kUidLength; ++i) {
        // bounded(62): sizeof counts the terminating NUL, so the NUL is excluded from the choices.
        uid += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    }
    return uid;
}

bool sameSecret(const QString& a, const QString& b) {
    const QByteArray left = a.toUtf8();
    const QByteArray right = b.toUtf8();
    // The size check comes first because sodium_memcmp takes a single length; its running time
    // does not depend on where the bytes differ.
    return left.size() == right.size() &&
           sodium_memcmp(left.constData(), right.constData(), size_t(left.size())) == 0;
}

}  // namespace

AccountService::AccountService(SqliteDatabase& database, AccountSettings settings)
    : settings_(std::move(settings)),
      table_(database),
      hasher_(settings_.passwordHashCost),
      session_(settings_.sessionFilePath) {
    // The demo row is created before the saved session is restored, so a session for the demo uid
    // finds its account.
    ensureDemoAccount();
    restoreSession();
}

void AccountService::ensureDemoAccount() {
    const cloud::DemoAccount& demo = settings_.demo;
    // Does nothing when no demo uid is configured or its row already exists, so a changed demo
    // password is not applied here.
    if (demo.uid.isEmpty() || table_.findByUid(demo.uid))
        return;
    const QString email = normalizedEmail(demo.email);
    if (table_.findByEmail(email)) {
        qWarning(
            "The demo account's e-mail address belongs to another account; the demo account is not created.");
        return;
    }
    table_.save(Account{demo.uid, email, {}, {}, kPasswordProvider, hasher_.hash(demo.password), {}, false});
}

bool AccountService::holdsDemoAccount() {
    const cloud::DemoAccount& demo = settings_.demo;
    if (demo.uid.isEmpty())
        return false;
    const auto account = table_.findByUid(demo.uid);
    // False when the stored demo row carries an address other than the configured one, e.g. after
    // the setting changed.
    return account && account->email == normalizedEmail(demo.email);
}

void AccountService::restoreSession() {
    const auto uid = session_.read();
    if (!uid)
        return;
    const auto account = table_.findByUid(*uid);
    if (account && !account->disabled) {
        currentUser_ = account;
    } else {
        // A session naming a missing or disabled account is removed, so the next start does not
        // try it again.
        session_.clear();
    }
}

Account AccountService::requireCurrentUser() const {
    if (!currentUser_)
        throw AccountError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    return *currentUser_;
}

bool AccountService::acceptsPassword(Account& account, const QString& password) {
    if (hasher_.verify(account.passwordHash, password))
        return true;
    // The demo password is a setting that may have changed since the account was made.
    if (account.uid == settings_.demo.uid && sameSecret(password, settings_.demo.password)) {
        // The new hash is written to the caller's copy and to the table, so later sign-ins pass
        // the normal check.
        account.passwordHash = hasher_.hash(password);
        table_.save(account);
        return true;
    }
    return false;
}

SignInResult AccountService::signIn(const Account& account, bool isNewUser) {
    currentUser_ = account;
    session_.write(account.uid);
    emit signedInUserChanged();
    return SignInResult{account, isNewUser};
}

SignInResult AccountService::signInWithEmail(const QString& email, const QString& password) {
    const QString address = checkedEmail(email);
    const QDateTime now = Clock::current().now();
    // The throttle is checked before the account lookup; only wrong passwords count as failures,
    // not unknown addresses.
    if (throttle_.isLocked(address, now)) {
        throw AccountError(QStringLiteral("too-many-requests"),
                           QStringLiteral("Too many failed sign-ins to this account; try again later."));
    }
    auto account = table_.findByEmail(address);
    if (!account)
        throw AccountError(QStringLiteral("user-not-found"), QStringLiteral("There is no such account."));
    if (!acceptsPassword(*account, password)) {
        throttle_.recordFailure(address, now);
        throw AccountError(QStringLiteral("wrong-password"), QStringLiteral("The password is wrong."));
    }
    throttle_.reset(address);
    // Checked after the password, so only someone who knows the password learns the account is
    // disabled; that success still resets the throttle.
    if (account->disabled)
        refuseDisabled();
    return signIn(*account, false);
}

SignInResult AccountService::createUser(const QString& email, const QString& password) {
    const QString address = checkedEmail(email);
    // Counted in code points: five emoji are ten UTF-16 units but five characters, and are
    // refused.
    if (password.toUcs4().size() < kMinPasswordLength) {
        throw AccountError(
            QStringLiteral("weak-password"),
            QStringLiteral("The password must have at least %1 characters.").arg(kMinPasswordLength));
    }
    if (table_.findByEmail(address)) {
        throw AccountError(QStringLiteral("email-already-in-use"),
                           QStringLiteral("The e-mail address is in use."));
    }
    const Account account{generateUid(),          address, {},   {}, kPasswordProvider,
                          hasher_.hash(password), {},      false};
    table_.save(account);
    return signIn(account, true);
}

void AccountService::updateDisplayName(const QString& displayName) {
    Account account = requireCurrentUser();
    // Starts from the stored row so fields changed since sign-in, such as the disabled flag, are
    // not overwritten by the cached copy.
    if (auto stored = table_.findByUid(account.uid))
        account = *stored;
    account.displayName = displayName;
    table_.save(account);
    currentUser_ = account;
}

Account AccountService::reload() {
    const auto stored = table_.findByUid(requireCurrentUser().uid);
    if (!stored)
        throw AccountError(QStringLiteral("user-not-found"), QStringLiteral("The account no longer exists."));
    // A disabled account throws before currentUser_ is replaced.
    if (stored->disabled)
        refuseDisabled();
    currentUser_ = stored;
    return *stored;
}

SignInResult AccountService::signInWithGoogle(const QString& idToken) {
    const GoogleIdentity identity =
        verifyGoogleIdToken(idToken, settings_.googleClientId, Clock::current().now());
    if (const auto account = table_.findByGoogleSubject(identity.subject)) {
        if (account->disabled)
            refuseDisabled();
        return signIn(*account, false);
    }
    // Any account already holding the address blocks the Google sign-in, and the error carries
    // that address.
    if (table_.findByEmail(identity.email)) {
        throw AccountError(QStringLiteral("account-exists-with-different-credential"),
                           QStringLiteral("An account with this e-mail address signs in another way."),
                           identity.email);
    }
    const Account account{
        generateUid(),    identity.email, identity.name, identity.pictureUrl, kGoogleProvider, {},
        identity.subject, false};
    table_.save(account);
    return signIn(account, true);
}

void AccountService::sendPasswordResetEmail(const QString& email) {
    // A malformed address still fails with invalid-email first.
    checkedEmail(email);
    throw AccountError(
        QStringLiteral("operation-not-allowed"),
        QStringLiteral("This service cannot send e-mail, so passwords cannot be reset by mail."));
}

QStringList AccountService::signInMethods(const QString& email) {
    const auto account = table_.findByEmail(normalizedEmail(email));
    // Only normalizes, without the format check; an unknown address gives an empty list.
    return account ? QStringList{account->providerId} : QStringList();
}

void AccountService::signOut() {
    // With nobody signed in, nothing changes and no signal is emitted.
    if (!currentUser_)
        return;
    currentUser_.reset();
    session_.clear();
    emit signedInUserChanged();
}

void AccountService::setDisabled(const QString& uid, bool disabled) {
    auto account = table_.findByUid(uid);
    if (!account)
        return;
    // Changes only the stored row; an already signed-in user is refused at the next reload.
    account->disabled = disabled;
    table_.save(*account);
}

}  // namespace quillory::cloud_native
