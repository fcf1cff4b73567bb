/*
 * Tests the repository behind sign-up, sign-in and sign-out. Pure rules come first: typed ids
 * becoming addresses, displayed ids, the user record and exception texts. Full flows then run
 * against the cloud object from DataLayerTest. Google sign-in runs end to end through FakeGoogle,
 * a loopback server for the consent page and the token endpoint, whose addresses reach the code
 * through environment variables. A preferences file records the last login method; the flows check
 * that it is set after a success and absent after sign-out or a failed sign-in.
 */
#include "app/data/repositories/auth_repository.h"
#include "app/core/constants/app_config.h"
#include "app/data/models/auth_exception.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/loopback_http_server.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace quillory {
namespace {

// A bare id is trimmed, lowercased and given the login-id domain. A full address is only trimmed
// and lowercased. "x@" already contains an @, so it comes back as typed.
TEST(AuthRepositoryRulesTest, LoginIdsBecomeAddressesInTheLoginIdDomain) {
    test::IsolatedSettings settings;
    const QString domain = AppConfig::loginIdDomain();
    const struct {
        QString typed;
        QString resolved;
    } cases[] = {
        {QStringLiteral("  Teacher01 "), QStringLiteral("teacher01@") + domain},
        {QStringLiteral("Kim.Teacher@Example.COM "), QStringLiteral("kim.teacher@example.com")},
        {QStringLiteral("x@"), QStringLiteral("x@")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuthRepository::resolveEmail(c.typed), c.resolved) << c.typed.toStdString();

    // displayId strips only the exact login-id domain: a subdomain of it keeps the whole address,
    // and an empty or missing email shows as "-".
    const struct {
        std::optional<QString> email;
        QString shown;
    } shown[] = {
        {QStringLiteral("teacher01@") + domain, QStringLiteral("teacher01")},
        {QStringLiteral("kim@example.com"), QStringLiteral("kim@example.com")},
        {QStringLiteral("kim@sub.") + domain, QStringLiteral("kim@sub.") + domain},
        {QString(), QStringLiteral("-")},
        {std::nullopt, QStringLiteral("-")},
    };
    for (const auto& c : shown)
        EXPECT_EQ(AuthRepository::displayId(c.email), c.shown);
}

// The display name falls back to the part of the email before the @, then to a fixed word when
// both are empty. photoUrl is set only when the service gave one. toJson writes the login method
// passed in, not the provider in the record: the first case has provider "password" yet stores
// "google".
TEST(AuthRepositoryRulesTest, SignedInUserAndFailureTexts) {
    const struct {
        cloud::AuthUser user;
        QString displayName;
    } cases[] = {
        {{"u1", "kim@example.com", "김선생", "https://p/1", "password"}, QStringLiteral("김선생")},
        {{"u1", "kim.lee@example.com", "", "", "password"}, QStringLiteral("kim.lee")},
        {{"u1", "", "", "", "google.com"}, QStringLiteral("사용자")},
    };
    for (const auto& c : cases) {
        const AppUser user = AppUser::fromFirebase(c.user, LoginMethod::google);
        EXPECT_EQ(user.displayName, c.displayName);
        EXPECT_EQ(user.email, c.user.email);
        EXPECT_EQ(user.photoUrl.has_value(), !c.user.photoUrl.isEmpty());
        EXPECT_EQ(user.toJson().value("loginMethod").toString(), QStringLiteral("google"));
    }
    // what() reads AuthException(code): message, with the email in brackets only when one is
    // given.
    EXPECT_EQ(
        QString::fromUtf8(
            AuthException("provider-conflict", "이미 이메일 로그인으로 가입된 계정이에요", QString("a@b.c"))
                .what()),
        QStringLiteral("AuthException(provider-conflict): 이미 이메일 로그인으로 가입된 계정이에요 [a@b.c]"));
    EXPECT_EQ(QString::fromUtf8(AuthException("cancelled", "구글 로그인이 취소되었어요").what()),
              QStringLiteral("AuthException(cancelled): 구글 로그인이 취소되었어요"));
}

// The identity provider's two endpoints on the loopback server: the consent page redirects at once to
// the app's redirect address with a code (or the error the test chooses), and the token endpoint
// exchanges that code, checking the PKCE verifier, for an id token the account service accepts.
class FakeGoogle {
public:
    FakeGoogle() {
        // Records the code_challenge the app sent, then answers with a 302 to the app's
        // redirect_uri that echoes state and adds code=granted, or error=<denial> when denial is
        // set.
        server.setHandler(QStringLiteral("/o/oauth2/v2/auth"), [this](const test::RecordedRequest& request) {
            const QString redirect = *request.queryValue(QStringLiteral("redirect_uri"));
            const QString state = *request.queryValue(QStringLiteral("state"));
            challenge = *request.queryValue(QStringLiteral("code_challenge"));
            QString target = redirect + QStringLiteral("/?state=") + QUrl::toPercentEncoding(state);
            target += denial ? QStringLiteral("&error=") + *denial : QStringLiteral("&code=granted");
            test::CannedReply reply = test::CannedReply::text("", 302);
            reply.headers.append({"Location", target.toUtf8()});
            return reply;
        });
        server.setHandler(QStringLiteral("/token"), [this](const test::RecordedRequest& request) {
            // Plus signs become %20 before parsing because form bodies encode spaces as +, which
            // QUrlQuery keeps as a literal plus.
            const QUrlQuery form(QString::fromUtf8(QByteArray(request.body).replace('+', "%20")));
            const QString verifier = form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded);
            // The verifier's SHA-256, base64url without padding, must equal the recorded challenge
            // (the PKCE S256 rule). A wrong code or a mismatched verifier gets 400 invalid_grant.
            const QByteArray expected =
                QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            if (form.queryItemValue(QStringLiteral("code")) != QStringLiteral("granted") ||
                expected != challenge) {
                return test::CannedReply::json(R"({"error":"invalid_grant"})", 400);
            }
            return test::CannedReply::json(
                QJsonDocument(QJsonObject{{"id_token", idToken()}, {"access_token", "access"}}).toJson());
        });
    }

    // Builds a token shaped like a JWT: a header naming RS256, the claims as compact JSON, and a
    // literal "signature" part, each base64url without padding. exp lies one hour ahead, so the
    // token is not expired when it is checked.
    QString idToken() const {
        const QJsonObject claims{{"iss", "https://accounts.google.com"},
                                 {"aud", AppConfig::googleClientId()},
                                 {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)},
                                 {"sub", subject},
                                 {"email", email},
                                 {"name", name}};
        const auto part = [](const QByteArray& json) {
            return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        };
        return QString::fromLatin1(part(R"({"alg":"RS256"})") + '.' +
                                   part(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + ".signature");
    }

    // Follows the consent page's redirect the way a browser would.
    GoogleOAuthDesktop::BrowserLauncher browser() {
        return [this](QUrl url) { return visit(&network, std::move(url)); };
    }

    test::LoopbackHttpServer server;
    QString subject = QStringLiteral("google-subject-1");
    QString email = QStringLiteral("kim.google@example.com");
    QString name = QStringLiteral("김구글");
    // When set, the consent page answers with this error instead of a code.
    std::optional<QString> denial;

private:
    // Reports success as soon as the GET starts, as a launched browser would; the reply deletes
    // itself once finished, after the network manager has followed the 302 to the app's address.
    static QCoro::Task<bool> visit(QNetworkAccessManager* network, QUrl url) {
        QNetworkReply* reply = network->get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        co_return true;
    }

    QNetworkAccessManager network;
    // Written by the consent handler and read by the token handler, so the token exchange only
    // succeeds after a consent request.
    QString challenge;
};

class AuthRepositoryTest : public test::DataLayerTest {
protected:
    // Each test starts with nobody signed in, whatever an earlier test left in the shared cloud
    // object.
    void SetUp() override { cloud.signOut(); }

    // Reads through a second store on the same file, so the check sees what reached the file.
    std::optional<QString> lastLoginMethod() const {
        return prefs::PreferencesStore(preferences.filePath()).getString(QStringLiteral("last_login_method"));
    }

    QTemporaryDir folder;
    prefs::PreferencesStore preferences{folder.filePath(QStringLiteral("preferences.ini"))};
    FakeGoogle google;
    // Declared after google so the server's URL exists, and before repository so both endpoints
    // are set before the repository is built; members initialise in declaration order.
    test::ScopedEnv authorization{"QUILLORY_GOOGLE_AUTHORIZATION_ENDPOINT",
                                  google.server.url(QStringLiteral("/o/oauth2/v2/auth")).toEncoded()};
    test::ScopedEnv token{"QUILLORY_GOOGLE_TOKEN_ENDPOINT",
                          google.server.url(QStringLiteral("/token")).toEncoded()};
    AuthRepository repository{&cloud.auth(), std::make_shared<GoogleSignInClient>(), &cloud.db(),
                              &preferences, google.browser()};
};

// Sign-up trims the display name and turns Teacher07 into the lowercase login-id address. The
// profile gets that name and address, method "email" and a Timestamp createdAt. Signing in later
// with " TEACHER07 " reaches the same uid.
TEST_F(AuthRepositoryTest, SignsUpAndInWithALoginIdAndRemembersTheMethodUntilSignOut) {
    const AppUser created = test::await(repository.signUpWithEmail(
        QStringLiteral("  김선생 "), QStringLiteral("Teacher07"), QStringLiteral("secret12")));
    const QString address = QStringLiteral("teacher07@") + AppConfig::loginIdDomain();
    EXPECT_EQ(created.email, address);
    EXPECT_EQ(created.displayName, QStringLiteral("김선생"));
    EXPECT_EQ(cloud.auth().currentUser()->displayName, QStringLiteral("김선생"));
    const QVariantMap profile = stored(QStringLiteral("users/") + created.uid);
    EXPECT_EQ(profile.value("displayName").toString(), QStringLiteral("김선생"));
    EXPECT_EQ(profile.value("email").toString(), address);
    EXPECT_EQ(profile.value("loginMethod").toString(), QStringLiteral("email"));
    EXPECT_EQ(profile.value("createdAt").typeId(), qMetaTypeId<cloud::Timestamp>());
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("email"));

    test::await(repository.signOut());
    EXPECT_FALSE(cloud.auth().currentUser());
    EXPECT_EQ(lastLoginMethod(), std::nullopt);

    const AppUser again =
        test::await(repository.signInWithEmail(QStringLiteral(" TEACHER07 "), QStringLiteral("secret12")));
    EXPECT_EQ(again.uid, created.uid);
    EXPECT_EQ(again.loginMethod, LoginMethod::email);
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("email"));

    // The lookup also trims and lowercases, so the uppercased address with a leading space finds
    // the password method; a string that matches no account gives an empty list.
    EXPECT_EQ(test::await(repository.fetchSignInMethodsForEmail(QStringLiteral(" ") + address.toUpper())),
              QStringList{QStringLiteral("password")});
    EXPECT_EQ(test::await(repository.fetchSignInMethodsForEmail(QStringLiteral("not an address"))),
              QStringList());
}

// The service's AuthError reaches the caller as it is, not as an AuthException, and no login
// method is recorded.
TEST_F(AuthRepositoryTest, WrongPasswordsReachTheCallerWithTheServiceCode) {
    test::await(repository.signUpWithEmail(QStringLiteral("김"), QStringLiteral("kim@example.com"),
                                           QStringLiteral("secret12")));
    test::await(repository.signOut());
    try {
        test::await(
            repository.signInWithEmail(QStringLiteral("kim@example.com"), QStringLiteral("wrong-one")));
        FAIL() << "signed in with a wrong password";
    } catch (const cloud::AuthError& error) {
        EXPECT_EQ(error.code(), QStringLiteral("wrong-password"));
    }
    EXPECT_EQ(lastLoginMethod(), std::nullopt);
}

TEST_F(AuthRepositoryTest, GoogleSignInEndToEndCreatesTheProfileOnlyForANewAccount) {
    const AppUser user = test::await(repository.signInWithGoogle());
    EXPECT_EQ(user.email, QStringLiteral("kim.google@example.com"));
    EXPECT_EQ(user.displayName, QStringLiteral("김구글"));
    EXPECT_EQ(user.loginMethod, LoginMethod::google);
    ASSERT_TRUE(cloud.auth().currentUser());
    EXPECT_EQ(cloud.auth().currentUser()->uid, user.uid);
    EXPECT_EQ(lastLoginMethod(), QStringLiteral("google"));
    const QString profilePath = QStringLiteral("users/") + user.uid;
    EXPECT_EQ(stored(profilePath).value("loginMethod").toString(), QStringLiteral("google"));

    // A returning Google user keeps the profile as it is.
    test::await(
        cloud.db().doc(profilePath).set({{"displayName", "바뀐 이름"}}, cloud::SetOptions{.merge = true}));
    test::await(repository.signOut());
    const AppUser again = test::await(repository.signInWithGoogle());
    EXPECT_EQ(again.uid, user.uid);
    EXPECT_EQ(stored(profilePath).value("displayName").toString(), QStringLiteral("바뀐 이름"));
}

TEST_F(AuthRepositoryTest, GoogleSignInFailuresBecomeAuthExceptions) {
    test::await(repository.signUpWithEmail(QStringLiteral("김"), QStringLiteral("kim.google@example.com"),
                                           QStringLiteral("secret12")));
    test::await(repository.signOut());
    const auto failureOf = [&]() -> AuthException {
        try {
            test::await(repository.signInWithGoogle());
        } catch (const AuthException& error) {
            return error;
        }
        ADD_FAILURE() << "the Google sign-in did not fail";
        // Reached only after ADD_FAILURE, so the lambda still returns a value; its code and
        // message are empty.
        return AuthException({}, {});
    };

    const AuthException conflict = failureOf();
    EXPECT_EQ(conflict.code(), QStringLiteral("provider-conflict"));
    EXPECT_EQ(conflict.userMessage(), QStringLiteral("이미 이메일 로그인으로 가입된 계정이에요"));
    EXPECT_EQ(conflict.email(), QStringLiteral("kim.google@example.com"));

    google.denial = QStringLiteral("access_denied");
    const AuthException cancelled = failureOf();
    EXPECT_EQ(cancelled.code(), QStringLiteral("cancelled"));
    EXPECT_EQ(cancelled.userMessage(), QStringLiteral("구글 로그인이 취소되었어요"));

    google.denial = QStringLiteral("server_error");
    const AuthException providerError = failureOf();
    EXPECT_EQ(providerError.code(), QStringLiteral("google-oauth-server_error"));
    EXPECT_EQ(providerError.userMessage(), QStringLiteral("구글 로그인 오류: server_error"));
    EXPECT_FALSE(cloud.auth().currentUser());
    EXPECT_EQ(lastLoginMethod(), std::nullopt);
}

// A sign-in that succeeded but whose profile or preference write failed is undone: the caller hears of
// the failure and nobody is signed in.
TEST_F(AuthRepositoryTest, ASignInWhoseWritesFailEndsSignedOut) {
    // A plain file named not-a-folder stands where the preferences folder would be, so the
    // unwritable store cannot create its file while cloud writes still succeed.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prefs::PreferencesStore unwritable(folder.filePath(QStringLiteral("not-a-folder/preferences.ini")));
    const AuthRepository failing{&cloud.auth(), std::make_shared<GoogleSignInClient>(), &cloud.db(),
                                 &unwritable, google.browser()};
    const auto undone = [&](const std::function<QCoro::Task<AppUser>()>& signIn) -> QString {
        try {
            test::await(signIn());
            ADD_FAILURE() << "the sign-in did not fail";
        } catch (const AuthException& error) {
            EXPECT_EQ(error.code(), QStringLiteral("sign-in-incomplete"));
            EXPECT_FALSE(cloud.auth().currentUser());
            return error.userMessage();
        }
        return {};
    };

    EXPECT_EQ(
        undone([&] {
            return failing.signUpWithEmail(QStringLiteral("김"), QStringLiteral("kim@example.com"),
                                           QStringLiteral("secret12"));
        }),
        QStringLiteral("계정은 만들었지만 정보를 저장하지 못해 로그아웃했어요. 로그인 화면에서 로그인해 "
                       "주세요."));
    // The failed sign-up only ended the session: the account exists and still signs in by
    // password.
    EXPECT_EQ(test::await(repository.fetchSignInMethodsForEmail(QStringLiteral("kim@example.com"))),
              QStringList{QStringLiteral("password")});
    EXPECT_EQ(
        undone([&] {
            return failing.signInWithEmail(QStringLiteral("kim@example.com"), QStringLiteral("secret12"));
        }),
        QStringLiteral("로그인 정보를 저장하지 못해 다시 로그아웃했어요. 잠시 후 다시 로그인해 주세요."));

    // A new Google account whose profile cannot be written.
    cloud.faults().failCommit(1);
    // Uses repository, whose preferences are writable, so the only failure is the faulted cloud
    // commit of the new account's profile. The sign-in is still undone, and no method is stored.
    undone([&] { return repository.signInWithGoogle(); });
    EXPECT_EQ(lastLoginMethod(), std::nullopt);
}

}  // namespace
}  // namespace quillory
