/*
 * Checks the authentication client against the test cloud. It covers the error code each kind of
 * refused call carries, a temporary lock after repeated wrong passwords, checks on Google ID
 * tokens and accounts keyed by their subject, and the sign-in state stream. It also covers a
 * session that lasts across restarts, the built-in demo account and a repeated initialize. A
 * FakeClock fixed at kNow drives both token expiry and the lock's timeout. googleIdToken builds
 * Google tokens from default claims, and each test overrides some of them.
 */
#include "platform/cloud/auth_client.h"
#include "platform/cloud/cloud_settings.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace quillory::cloud {
namespace {

using test::await;

// The fake clock and the default exp claim are both derived from this instant, so they agree.
const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 0));

// Builds a three-part, dot-separated token: a base64url JSON header, base64url JSON claims with
// the trailing '=' dropped, and a fixed last part. Keys given in claims win and defaults fill only
// the missing ones, so passing only iss keeps the default aud, exp, sub, email and name.
QString googleIdToken(QJsonObject claims) {
    const auto part = [](const QJsonObject& object) {
        return QJsonDocument(object)
            .toJson(QJsonDocument::Compact)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QJsonObject defaults{
        {"iss", "https://accounts.google.com"},  {"aud", googleOAuthClientId()},
        {"exp", kNow.toSecsSinceEpoch() + 3600}, {"sub", "google-subject-1"},
        {"email", "Teacher@Gmail.com"},          {"name", QString::fromUtf8("김선생")}};
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!claims.contains(it.key()))
            claims.insert(it.key(), it.value());
    }
    return QString::fromLatin1(part({{"alg", "RS256"}}) + '.' + part(claims) + ".c2lnbmF0dXJl");
}

// The code of the AuthError a call fails with, and the e-mail it carries.
std::pair<QString, QString> failure(const std::function<void()>& call) {
    // A call that throws anything but AuthError fails the test; a normal return gives "no error"
    // with an empty e-mail.
    try {
        call();
    } catch (const AuthError& error) {
        return {error.code(), error.email()};
    }
    return {QStringLiteral("no error"), {}};
}

class AuthClientTest : public test::CloudTest {
protected:
    // Holds the current time at kNow for the whole test; advanceSecs moves it forward.
    test::FakeClock clock{kNow};
    AuthClient& auth() { return cloud.auth(); }
};

TEST_F(AuthClientTest, EveryRefusalCarriesTheServiceCode) {
    const AuthUser existing = cloud.signInNewUser("kim@school.kr");
    cloud.signInNewUser("blocked@school.kr");
    // The second sign-in made that user current, so this disables the blocked account and not the
    // first one.
    cloud.services().accounts().setDisabled(cloud.auth().currentUser()->uid, true);
    cloud.signOut();

    const struct {
        const char* expected;
        std::function<void()> call;
    } cases[] = {
        {"invalid-email", [&] { await(auth().signInWithEmailAndPassword("not an address", "password123")); }},
        {"invalid-email", [&] { await(auth().createUserWithEmailAndPassword("kim@", "password123")); }},
        {"user-not-found",
         [&] { await(auth().signInWithEmailAndPassword("nobody@school.kr", "password123")); }},
        {"wrong-password", [&] { await(auth().signInWithEmailAndPassword("kim@school.kr", "wrong-one")); }},
        {"user-disabled",
         [&] { await(auth().signInWithEmailAndPassword("blocked@school.kr", "password123")); }},
        {"email-already-in-use",
         [&] { await(auth().createUserWithEmailAndPassword(" KIM@school.kr", "password123")); }},
        {"weak-password", [&] { await(auth().createUserWithEmailAndPassword("new@school.kr", "12345")); }},
        {"operation-not-allowed", [&] { await(auth().sendPasswordResetEmail("kim@school.kr")); }},
        {"invalid-credential", [&] { await(auth().signInWithGoogleCredential("garbage", "")); }},
    };
    // Each case is expected to fail with its own code. Inside the list, the email-already-in-use
    // case uses a leading space and capitals, so addresses are expected to be trimmed and compared
    // without regard to case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(failure(c.call).first, c.expected);
        // Checked after every case, so no refusal may leave a user signed in.
        EXPECT_FALSE(auth().currentUser().has_value());
    }
    // A different case and a trailing space still reach the existing uid, the success side of the
    // normalisation seen in the cases above.
    EXPECT_EQ(await(auth().signInWithEmailAndPassword("Kim@School.kr ", "password123")).user.uid,
              existing.uid);
    cloud.signOut();
    // Six characters are accepted, where the five-character password above was refused as weak.
    EXPECT_EQ(await(auth().createUserWithEmailAndPassword("six@school.kr", "123456")).user.email,
              "six@school.kr");
}

TEST_F(AuthClientTest, RepeatedWrongPasswordsLockTheAccountForAWhile) {
    cloud.signInNewUser("kim@school.kr");
    cloud.signOut();
    const auto signIn = [&](const char* password) {
        return failure([&] { await(auth().signInWithEmailAndPassword("kim@school.kr", password)); }).first;
    };
    // Five wrong passwords in a row lock the account.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(signIn("wrong-one"), "wrong-password");
    EXPECT_EQ(signIn("password123"), "too-many-requests") << "even the right password waits";
    // Moving the fake clock on by 301 seconds is expected to end the lock.
    clock.advanceSecs(301);
    EXPECT_EQ(signIn("password123"), "no error");
}

TEST_F(AuthClientTest, GoogleCredentialsAreCheckedAndKeyedByTheirSubject) {
    const auto googleFailure = [&](const QJsonObject& claims) {
        return failure([&] { await(auth().signInWithGoogleCredential(googleIdToken(claims), "access")); });
    };
    // Each of these three tokens differs from a valid default in one claim: the issuer, the
    // audience, or an exp one second before kNow.
    EXPECT_EQ(googleFailure({{"iss", "https://elsewhere.example"}}).first, "invalid-credential");
    EXPECT_EQ(googleFailure({{"aud", "another-client"}}).first, "invalid-credential");
    EXPECT_EQ(googleFailure({{"exp", kNow.toSecsSinceEpoch() - 1}}).first, "invalid-credential");

    const UserCredential first = await(auth().signInWithGoogleCredential(googleIdToken({}), "access"));
    EXPECT_TRUE(first.isNewUser);
    // The address from the token is expected to be stored in lower case.
    EXPECT_EQ(first.user.email, "teacher@gmail.com");
    EXPECT_EQ(first.user.displayName, QString::fromUtf8("김선생"));
    EXPECT_EQ(first.user.providerId, "google.com");
    cloud.signOut();

    // The same subject is the same account, whatever address the token now carries.
    const UserCredential again =
        await(auth().signInWithGoogleCredential(googleIdToken({{"email", "renamed@gmail.com"}}), "access"));
    EXPECT_FALSE(again.isNewUser);
    EXPECT_EQ(again.user.uid, first.user.uid);
    cloud.signOut();

    cloud.signInNewUser("kim@school.kr");
    cloud.signOut();
    // A new Google subject whose address already belongs to a password account is refused, and the
    // error carries that address.
    const auto conflict = googleFailure({{"sub", "google-subject-2"}, {"email", "kim@school.kr"}});
    EXPECT_EQ(conflict, std::make_pair(QStringLiteral("account-exists-with-different-credential"),
                                       QStringLiteral("kim@school.kr")));

    // The lookup ignores case: the token's address was stored in lower case and is found by its
    // mixed-case form.
    EXPECT_EQ(await(auth().fetchSignInMethodsForEmail("Teacher@gmail.com")), QStringList{"google.com"});
    EXPECT_EQ(await(auth().fetchSignInMethodsForEmail("kim@school.kr")), QStringList{"password"});
    EXPECT_TRUE(await(auth().fetchSignInMethodsForEmail("nobody@school.kr")).isEmpty());
}

TEST_F(AuthClientTest, SignInStateStreamGivesTheStateThenEachSignInAndSignOut) {
    QList<std::optional<AuthUser>> states;
    // The stream is expected to emit the current state first, so its first entry is empty before
    // anyone signs in.
    const auto subscription =
        auth().authStateChanges().listen({.onData = [&](const auto& user) { states << user; }});
    ASSERT_TRUE(test::waitUntil([&] { return states.size() == 1; }));
    EXPECT_FALSE(states.first().has_value());

    const AuthUser user = cloud.signInNewUser();
    EXPECT_EQ(auth().currentUser(), user);
    await(auth().updateDisplayName(QString::fromUtf8("이선생")));
    EXPECT_EQ(auth().currentUser()->displayName, QString::fromUtf8("이선생"));
    // After reload the new name still reads back, so the change is expected to be kept beyond the
    // in-memory user.
    await(auth().reload());
    EXPECT_EQ(auth().currentUser()->displayName, QString::fromUtf8("이선생"));
    cloud.signOut();
    // drainEvents lets any pending stream deliveries arrive before the count is checked.
    test::drainEvents();

    ASSERT_EQ(states.size(), 3) << "a profile change is not a sign-in";
    EXPECT_EQ(states[1]->uid, user.uid);
    EXPECT_FALSE(states[2].has_value());
    EXPECT_FALSE(auth().currentUser().has_value());
}

TEST_F(AuthClientTest, TheSessionSurvivesARestartUntilSignOut) {
    const AuthUser user = cloud.signInNewUser();
    await(auth().updateDisplayName(QString::fromUtf8("박선생")));
    cloud.restart();
    ASSERT_TRUE(auth().currentUser().has_value());
    EXPECT_EQ(auth().currentUser()->uid, user.uid);
    EXPECT_EQ(auth().currentUser()->displayName, QString::fromUtf8("박선생"));

    QFile session(cloud.dataFolder() + "/session.json");
    // The session file must not be readable by group or others.
    EXPECT_EQ(session.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    // The fixture's password must not appear anywhere in the stored session.
    EXPECT_FALSE(session.readAll().contains(test::CloudFixture::kPassword.toUtf8()));
    session.close();

    cloud.signOut();
    cloud.restart();
    EXPECT_FALSE(auth().currentUser().has_value());
}

TEST_F(AuthClientTest, TheDemoAccountExistsInEveryStore) {
    const DemoAccount demo = test::CloudFixture::demoAccount();
    EXPECT_EQ(cloud.signInDemo().uid, demo.uid);
    EXPECT_EQ(demo.uid.size(), 28);
    cloud.signOut();
    // The demo account signs in by password like any other, so a wrong password gives the ordinary
    // wrong-password code.
    EXPECT_EQ(
        failure([&] { await(auth().signInWithEmailAndPassword(demo.email, "not-the-password")); }).first,
        "wrong-password");
}

TEST_F(AuthClientTest, StartingTwiceStartsOnce) {
    EXPECT_TRUE(cloud.app().isInitialized());
    // The fixture has already initialised the app; a second initialize is expected to leave it
    // initialised without an error.
    await(cloud.app().initialize({}));
    EXPECT_TRUE(cloud.app().isInitialized());
}

}  // namespace
}  // namespace quillory::cloud
