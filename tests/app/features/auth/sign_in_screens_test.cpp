/*
 * Drives the real sign-in and sign-up screens against the fixture's in-process account service.
 * Tests type into fields found by their accessible names, click buttons by their text, and then
 * check messages, the route, the signed-in uid and stored preferences. SignInScreensTest replaces
 * the system browser with one that records each address it is asked to open and refuses to open
 * it. GoogleSignInScreenTest replaces it with one that grants consent at once and calls the
 * redirect address, so the token exchange goes to a local HTTP server. Accounts that exist before
 * startApp are made signed in and then signed out, so the app starts on /login.
 */
#include "app/core/constants/app_config.h"
#include "app/features/auth/view/login_screen.h"
#include "app/features/auth/view/signup_screen.h"
#include "app/features/auth/widgets/auth_text_field.h"
#include "app/features/demo/services/demo_guard.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/loopback_http_server.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrlQuery>

namespace quillory {
namespace {

using test::waitUntil;

// The fixture's helpers create accounts with this password, so typing it signs into them.
const QString kPassword = test::CloudFixture::kPassword;

class SignInScreensTest : public test::AppTest {
protected:
    // Makes the shared list first, so the browser override handed to the base class and the
    // browserOpened member hold the same list; the base is built before the members.
    SignInScreensTest() : SignInScreensTest(std::make_shared<QList<QUrl>>()) {}

    // An account that exists but is signed out, as on a shared school computer.
    QString existingAccount(const QString& email) {
        // Signing in makes the account and signing out leaves the app to start on /login.
        cloud.signInNewUser(email);
        cloud.signOut();
        return email;
    }
    // Only a visible field counts, since a hidden page may hold a field of the same name. "<no
    // field>" makes a missing field fail a comparison with the empty string instead of passing it.
    QString errorUnder(const QString& fieldName) {
        for (AuthTextField* field : app->findChildren<AuthTextField*>()) {
            if (field->isVisible() && field->edit()->accessibleName() == fieldName)
                return field->errorText();
        }
        return QStringLiteral("<no field>");
    }
    // The addresses the system browser was asked to open; it opens none.
    std::shared_ptr<QList<QUrl>> browserOpened;

    // Fills the four sign-up fields in order and submits.
    void signUpAs(const QString& name, const QString& email, const QString& password,
                  const QString& confirmation) {
        type("성함", name);
        type("이메일", email);
        type("비밀번호", password);
        type("비밀번호 확인", confirmation);
        click("회원가입");
    }
    // A Google account, as the desktop flow would have made it (the service does not check signatures).
    void existingGoogleAccount(const QString& email) {
        // The claims carry the Google issuer, the program's client id as audience, an expiry an
        // hour away, a subject and the address.
        const QJsonObject claims{{"iss", "https://accounts.google.com"},
                                 {"aud", AppConfig::googleClientId()},
                                 {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)},
                                 {"sub", "google-subject"},
                                 {"email", email}};
        // Encodes a token part as base64url without padding.
        const auto part = [](const QByteArray& json) {
            return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        };
        // A header.payload.signature token whose signature is the literal "sig".
        cloud.services().accounts().signInWithGoogle(
            QString::fromLatin1(part(R"({"alg":"RS256"})") + '.' +
                                part(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + ".sig"));
        cloud.signOut();
    }

private:
    // The override's lambda holds the list by shared pointer, so every address the app asks for is
    // recorded.
    explicit SignInScreensTest(std::shared_ptr<QList<QUrl>> opened)
        : test::AppTest({externalBrowserProvider.overrideWithValue(
              [opened](QUrl url) { return refuseToOpen(opened, std::move(url)); })}),
          browserOpened(std::move(opened)) {}

    // Returning false reports that the browser could not open the address.
    static QCoro::Task<bool> refuseToOpen(std::shared_ptr<QList<QUrl>> opened, QUrl url) {
        opened->append(url);
        co_return false;
    }
};

// Fields stay quiet until the button is pressed; a 5-character password is refused before any call
// is made.
TEST_F(SignInScreensTest, ChecksTheFieldsOnlyWhenSigningInAndSendsNothingInvalid) {
    existingAccount(QStringLiteral("kim@school.kr"));
    startApp();
    ASSERT_TRUE(reaches("/login"));
    EXPECT_EQ(errorUnder("이메일"), QString());  // nothing while typing

    click("로그인");
    EXPECT_EQ(errorUnder("이메일"), QStringLiteral("이메일을 입력해주세요"));
    EXPECT_EQ(errorUnder("비밀번호"), QStringLiteral("비밀번호를 입력해주세요"));

    type("이메일", "kim@school.kr");
    type("비밀번호", "12345");
    click("로그인");
    EXPECT_EQ(errorUnder("비밀번호"), QStringLiteral("비밀번호는 6자 이상이에요"));
    // Lets any queued work run, so a sign-in that had been sent would show in the uid and route
    // checked next.
    test::drainEvents();
    EXPECT_EQ(signedInUid(), std::nullopt);
    EXPECT_EQ(location(), QStringLiteral("/login"));
}

// Every button a screen reader meets on the sign-in and sign-up pages says what it does: the icons
// inside the fields are no buttons at all.
TEST_F(SignInScreensTest, ScreenReadersMeetNoUnnamedButtonInTheForms) {
    // std::function lets the lambda call itself on each child of the accessibility tree.
    const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Button) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                << node->object()->metaObject()->className();
        }
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    startApp();
    for (const char* path : {"/login", "/signup"}) {
        SCOPED_TRACE(path);
        go(QString::fromLatin1(path));
        ASSERT_TRUE(reaches(QString::fromLatin1(path)));
        test::drainEvents();
        const auto fields = app->findChildren<AuthTextField*>();
        ASSERT_FALSE(fields.isEmpty());
        // A field's edit exposes no accessible children, so its icons are not reachable as unnamed
        // buttons.
        for (AuthTextField* field : fields)
            EXPECT_EQ(QAccessible::queryAccessibleInterface(field->edit())->childCount(), 0);
        visit(QAccessible::queryAccessibleInterface(app.get()));
    }
}

// The account exists as the lowercase login ID at the login-ID domain; " KimTeacher " typed with
// blanks and capitals reaches it.
TEST_F(SignInScreensTest, ALoginIdSignsInAsItsAddressInTheLoginIdDomain) {
    existingAccount(QStringLiteral("kimteacher@") + AppConfig::loginIdDomain());
    startApp();
    ASSERT_TRUE(reaches("/login"));
    type("이메일", " KimTeacher ");
    type("비밀번호", kPassword);
    click("로그인");
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_NE(signedInUid(), std::nullopt);
    // A successful e-mail or login-ID sign-in records "email" as the last method.
    EXPECT_EQ(preferences.getString(QStringLiteral("last_login_method")), QStringLiteral("email"));
}

// After a refusal, the typed address stays and the button is enabled again for another try.
TEST_F(SignInScreensTest, RefusalsOfTheAccountServiceReadInKoreanAndKeepWhatWasTyped) {
    existingAccount(QStringLiteral("kim@school.kr"));
    startApp();
    ASSERT_TRUE(reaches("/login"));
    type("이메일", "kim@school.kr");
    type("비밀번호", "not-the-password");
    click("로그인");
    EXPECT_TRUE(showsMessage(QStringLiteral("비밀번호가 일치하지 않아요")));
    EXPECT_EQ(field("이메일")->text(), QStringLiteral("kim@school.kr"));
    EXPECT_TRUE(button("로그인")->isEnabled());

    // An unknown address gets the sign-in page's user-not-found text and the route stays on
    // /login.
    type("이메일", "nobody@school.kr");
    type("비밀번호", kPassword);
    click("로그인");
    EXPECT_TRUE(showsMessage(QStringLiteral("가입되지 않은 이메일이에요")));
    EXPECT_EQ(location(), QStringLiteral("/login"));
}

// Sign-up leaves the new account signed out on /login. Signing in with the address in lowercase
// finds the account made with mixed case, and the stored name is trimmed.
TEST_F(SignInScreensTest, ANewTeacherSignsUpIsSignedOutAndThenSignsIn) {
    startApp();
    ASSERT_TRUE(reaches("/login"));
    click("회원가입");
    ASSERT_TRUE(reaches("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));

    signUpAs(QStringLiteral(" 김하늘 "), QStringLiteral("Haneul.Kim@School.kr"), kPassword, kPassword);
    ASSERT_TRUE(reaches("/login"));
    EXPECT_TRUE(showsMessage(QStringLiteral("회원가입이 완료됐어요. 로그인해주세요")));
    EXPECT_EQ(signedInUid(), std::nullopt);

    ASSERT_TRUE(waitUntil([&] { return field("이메일") != nullptr; }));
    type("이메일", "haneul.kim@school.kr");
    type("비밀번호", kPassword);
    click("로그인");
    ASSERT_TRUE(reaches("/dashboard"));
    EXPECT_EQ(cloud.auth().currentUser()->displayName, QStringLiteral("김하늘"));
}

TEST_F(SignInScreensTest, ASyllableStillBeingComposedIsPartOfTheNameSignedUpWith) {
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));
    QLineEdit* name = field("성함");
    name->setFocus();
    // The events compose 김 and 하 and leave 늘 in composition, so the edit's text lacks it while the
    // sign-up still uses the full name.
    test::sendInputMethod(
        name,
        {{"", "ㄱ"}, {"", "기"}, {"", "김"}, {"김", "ㅎ"}, {"", "하"}, {"하", "ㄴ"}, {"", "느"}, {"", "늘"}});
    EXPECT_EQ(name->text(), QStringLiteral("김하"));  // "늘" is still being composed
    type("이메일", "haneul@school.kr");
    type("비밀번호", kPassword);
    type("비밀번호 확인", kPassword);
    click("회원가입");
    ASSERT_TRUE(showsMessage(QStringLiteral("회원가입이 완료됐어요. 로그인해주세요")));
    // Signs in through the fixture to read the profile the sign-up wrote.
    cloud.signIn(QStringLiteral("haneul@school.kr"));
    EXPECT_EQ(cloud.auth().currentUser()->displayName, QStringLiteral("김하늘"));
}

// Every field is checked at once: the name is too short, the address is a bare login ID, the
// password is valid, and the confirmation differs.
TEST_F(SignInScreensTest, SignUpChecksEveryFieldBeforeAskingTheService) {
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));
    signUpAs(QStringLiteral(" 김 "), QStringLiteral("kimteacher"), QStringLiteral("secret1"),
             QStringLiteral("secret2"));
    EXPECT_EQ(errorUnder("성함"), QStringLiteral("성함은 2자 이상이에요"));
    EXPECT_EQ(errorUnder("이메일"), QStringLiteral("이메일 형식이 올바르지 않아요"));
    EXPECT_EQ(errorUnder("비밀번호"), QString());
    EXPECT_EQ(errorUnder("비밀번호 확인"), QStringLiteral("비밀번호가 일치하지 않아요"));
    test::drainEvents();
    EXPECT_EQ(location(), QStringLiteral("/signup"));
    // Had the login ID been sent, it would exist at the login-ID domain; no sign-in method there
    // shows nothing was created.
    EXPECT_TRUE(cloud.services()
                    .accounts()
                    .signInMethods(QStringLiteral("kimteacher@") + AppConfig::loginIdDomain())
                    .isEmpty());
}

TEST_F(SignInScreensTest, AnAddressTakenByAGoogleAccountPointsToTheGoogleButton) {
    existingGoogleAccount(QStringLiteral("park@school.kr"));
    existingAccount(QStringLiteral("lee@school.kr"));
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));

    // An address taken by an e-mail account gets a plain message.
    signUpAs(QStringLiteral("이선생"), QStringLiteral("lee@school.kr"), kPassword, kPassword);
    EXPECT_TRUE(showsMessage(QStringLiteral("이미 가입된 이메일이에요")));

    // An address taken by a Google account, even typed in capitals, opens a dialog that names it
    // in lowercase and offers a way back to the sign-in page.
    signUpAs(QStringLiteral("박선생"), QStringLiteral("PARK@school.kr"), kPassword, kPassword);
    ASSERT_TRUE(dialogOpens(QStringLiteral("Google 로그인으로 가입된 이메일이에요")));
    EXPECT_TRUE(
        showsText(QStringLiteral("park@school.kr 은 Google 로그인으로 가입된 계정이에요.\n\n로그인 화면에서 "
                                 "\"Google로 로그인\" 버튼을 눌러주세요.")));
    click("로그인 화면으로");
    EXPECT_TRUE(reaches("/login"));
}

TEST_F(SignInScreensTest, GoogleSignInWithoutAClientIdSaysSoAtOnceAndOpensNoBrowser) {
    // With an empty client id, the button explains at once, the browser is never asked, and the
    // button stays usable.
    test::ScopedEnv noClient("QUILLORY_GOOGLE_OAUTH_CLIENT_ID", "");
    startApp();
    ASSERT_TRUE(reaches("/login"));
    click("Google로 로그인");
    EXPECT_TRUE(showsMessage(QStringLiteral(
        "Google 로그인이 설정되지 않았어요 (OAuth 클라이언트 ID 없음). 이메일로 로그인해주세요")));
    EXPECT_TRUE(browserOpened->isEmpty());
    EXPECT_EQ(signedInUid(), std::nullopt);
    EXPECT_TRUE(button("Google로 로그인")->isEnabled());

    // With a client configured the same button goes to the browser (which here cannot open).
    test::ScopedEnv client("QUILLORY_GOOGLE_OAUTH_CLIENT_ID", "school.apps.googleusercontent.com");
    click("Google로 로그인");
    EXPECT_TRUE(showsMessage(QStringLiteral("브라우저를 열 수 없어요")));
    ASSERT_EQ(browserOpened->size(), 1);
    EXPECT_TRUE(
        browserOpened->first().toString().contains(QStringLiteral("school.apps.googleusercontent.com")));
}

TEST_F(SignInScreensTest, AnAccountMadeButNotSignedOutIsReportedAsMadeAndSignedIn) {
    // Makes the sign-out after account creation fail, so the new account stays signed in.
    refuseAccountCall(QStringLiteral("signOut"), QStringLiteral("연결이 끊겼어요"));
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));

    signUpAs(QStringLiteral("최선생"), QStringLiteral("choi@school.kr"), kPassword, kPassword);
    ASSERT_TRUE(waitUntil([&] { return !messageBarText().isEmpty(); }));
    // The message reports success and the still signed-in state together, and must not contain
    // "실패".
    EXPECT_EQ(messageBarText(), QStringLiteral("회원가입이 완료됐어요. 로그아웃하지 못해 새 계정으로 "
                                               "로그인된 상태예요 (네트워크 연결을 확인해주세요)"));
    EXPECT_FALSE(messageBarText().contains(QStringLiteral("실패")));
    EXPECT_NE(signedInUid(), std::nullopt);
}

// The sign-in succeeds but the sign-in method cannot be remembered: the page ends signed out and says so,
// never "failed" while signed in.
TEST_F(SignInScreensTest, ASignInWhosePreferenceCannotBeWrittenEndsSignedOutAndSaysSo) {
    existingAccount(QStringLiteral("kim@school.kr"));
    startApp();
    ASSERT_TRUE(reaches("/login"));
    ASSERT_TRUE(waitUntil([&] { return field("이메일") != nullptr; }));
    // Removing the file first lets mkpath make a directory at its path.
    QFile::remove(preferences.filePath());
    ASSERT_TRUE(QDir().mkpath(preferences.filePath()));  // the file cannot be written any more

    type("이메일", "kim@school.kr");
    type("비밀번호", kPassword);
    click("로그인");
    EXPECT_TRUE(showsMessage(
        QStringLiteral("로그인 정보를 저장하지 못해 다시 로그아웃했어요. 잠시 후 다시 로그인해 주세요.")));
    EXPECT_EQ(signedInUid(), std::nullopt);
    EXPECT_TRUE(reaches("/login"));
}

// The account is made but its profile cannot be written: the page never reports a failure while the new
// account is signed in; it signs out again and says what happened.
TEST_F(SignInScreensTest, ASignUpWhoseProfileCannotBeWrittenEndsSignedOutAndSaysSo) {
    startApp(QStringLiteral("/signup"));
    ASSERT_TRUE(waitUntil([&] { return field("성함") != nullptr; }));
    // Makes the store refuse a commit, so writing the new account's profile fails after the
    // account exists.
    cloud.faults().failCommit(1);
    signUpAs(QStringLiteral("김하늘"), QStringLiteral("haneul@school.kr"), kPassword, kPassword);
    EXPECT_TRUE(showsMessage(QStringLiteral(
        "계정은 만들었지만 정보를 저장하지 못해 로그아웃했어요. 로그인 화면에서 로그인해 주세요.")));
    EXPECT_TRUE(reaches("/login"));
    EXPECT_EQ(signedInUid(), std::nullopt);
}

TEST_F(SignInScreensTest, PasswordResetShowsTheServicesHonestAnswer) {
    existingAccount(QStringLiteral("kim@school.kr"));
    startApp();
    ASSERT_TRUE(reaches("/login"));
    // A login ID in the sign-in field is carried into the reset dialog, which refuses it for
    // lacking a full address.
    type("이메일", "kimteacher");  // a login ID: the dialog wants a full address
    click("비밀번호 찾기");
    ASSERT_TRUE(dialogOpens(QStringLiteral("비밀번호 재설정")));
    QLineEdit* address = field("이메일");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text(), QStringLiteral("kimteacher"));
    EXPECT_TRUE(address->hasFocus());

    click("재설정 이메일 보내기");
    EXPECT_TRUE(showsText(QStringLiteral("이메일 형식이 올바르지 않아요")));

    type("이메일", "kim@school.kr");
    // The service refuses reset for a locally saved account; the dialog stays open with the
    // address and stays usable.
    click("재설정 이메일 보내기");
    EXPECT_TRUE(
        showsMessage(QStringLiteral("이 컴퓨터에 저장된 계정은 이메일로 비밀번호를 재설정할 수 없어요")));
    EXPECT_NE(topDialog(), nullptr);  // still open with the address typed
    EXPECT_EQ(field("이메일")->text(), QStringLiteral("kim@school.kr"));
    EXPECT_TRUE(button("취소")->isEnabled());
}

TEST_F(SignInScreensTest, TheDemoEntrySignsIntoTheReadOnlyDemoAccount) {
    cloud.signInNewUser(QStringLiteral("teacher@school.kr"));
    // The demo query signs out the teacher already signed in and signs into the demo uid.
    startApp(QStringLiteral("/login?demo=1"));
    // A teacher still signed in is signed out first.
    ASSERT_TRUE(waitUntil([&] { return signedInUid() == AppConfig::demoUid(); }));
    ASSERT_TRUE(reaches("/dashboard"));

    // Leaving the demo signs it out and shows the plain sign-in page.
    go(QStringLiteral("/login?leave-demo=1"));
    ASSERT_TRUE(waitUntil([&] { return location() == QStringLiteral("/login"); }));
    EXPECT_TRUE(waitUntil([&] { return !signedInUid(); }));

    // The sign-in page's demo button enters the demo again without the query.
    click("먼저 둘러보기 (가입 없이 체험)");
    ASSERT_TRUE(waitUntil([&] { return signedInUid() == AppConfig::demoUid(); }));
    EXPECT_TRUE(reaches("/dashboard"));
}

// With a teacher who is not the demo signed in, the leave-demo query neither signs out nor
// redirects.
TEST_F(SignInScreensTest, LeavingTheDemoLeavesAnyOtherTeacherSignedIn) {
    const QString uid = cloud.signInNewUser(QStringLiteral("teacher@school.kr")).uid;
    startApp(QStringLiteral("/login?leave-demo=1"));
    ASSERT_TRUE(waitUntil([&] { return location() == QStringLiteral("/login?leave-demo=1"); }));
    test::drainEvents();
    // Gives any delayed sign-out time to happen before the uid is checked.
    QTest::qWait(50);
    EXPECT_EQ(signedInUid(), uid);
}

TEST_F(SignInScreensTest, Screenshots) {
    // Runs only when a screenshot directory is configured.
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    startApp();
    ASSERT_TRUE(reaches("/login"));
    // A fixed window size keeps the screenshots comparable.
    app->resize(1280, 800);
    takeScreenshots(QStringLiteral("sign-in"), [&] { return app.get(); });
}

// The system browser as a teacher uses it: the consent is given at once and the browser lands on the
// program's redirect address with a code.
class GoogleSignInScreenTest : public test::AppTest {
protected:
    // The lambda captures this but runs only when a test clicks the Google button, after the
    // members below exist.
    GoogleSignInScreenTest()
        : test::AppTest({externalBrowserProvider.overrideWithValue(
              [this](QUrl url) { return consent(this, std::move(url)); })}) {}

    // Acts as a consenting browser: it returns the request's state with code "c" on the redirect
    // address and fetches it as a browser would.
    static QCoro::Task<bool> consent(GoogleSignInScreenTest* test, QUrl url) {
        ++test->consents;
        const QUrlQuery asked(url);
        QUrl redirect(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery answer;
        answer.addQueryItem(QStringLiteral("state"), asked.queryItemValue(QStringLiteral("state")));
        answer.addQueryItem(QStringLiteral("code"), QStringLiteral("c"));
        redirect.setQuery(answer);
        test->browser.get(QNetworkRequest(redirect));
        co_return true;
    }

    // Declared before tokenEndpoint, which reads its address while being built.
    test::LoopbackHttpServer tokens;
    test::ScopedEnv clientId{"QUILLORY_GOOGLE_OAUTH_CLIENT_ID", "school.apps.googleusercontent.com"};
    // Sends the code exchange to the local server instead of Google.
    test::ScopedEnv tokenEndpoint{"QUILLORY_GOOGLE_TOKEN_ENDPOINT", tokens.url("/token").toEncoded()};
    QNetworkAccessManager browser;
    // Counts the times the browser was asked, one per click of the Google button.
    int consents = 0;
};

// A token exchange that fails (a reply without end, a refusal of megabytes) is told in a few words, and
// every button of the page works again: the teacher can sign in again at once.
TEST_F(GoogleSignInScreenTest, AFailedTokenExchangeIsToldAndLeavesEveryButtonWorking) {
    // Over 3,000,000 bytes beginning with markup, to show the page prints the refusal as plain
    // text and cuts it short.
    QByteArray refusal = "<img src=x>";
    while (refusal.size() < 3'000'000)
        refusal += "invalid_grant ";
    struct Case {
        const char* what;
        test::CannedReply reply;
        std::function<bool(const QString&)> told;
    };
    // A reply that never ends gets the generic Google error. A huge 400 refusal gets its status
    // and opening text, cut with "…" to under 400 characters.
    const Case cases[] = {
        {"a reply without end", test::CannedReply::endlessStream(),
         [](const QString& text) { return text == QStringLiteral("구글 로그인 중 오류가 발생했어요"); }},
        {"a refusal of megabytes", test::CannedReply::text(refusal, 400),
         [](const QString& text) {
             return text.startsWith(QStringLiteral("토큰 교환 실패 (400): <img src=x>invalid_grant")) &&
                    text.endsWith(QStringLiteral("…")) && text.size() < 400;
         }},
    };
    startApp();
    ASSERT_TRUE(reaches("/login"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own canned reply before clicking.
        tokens.setReply(QStringLiteral("/token"), c.reply);
        const int consentsBefore = consents;
        click("Google로 로그인");
        ASSERT_TRUE(waitUntil([&] { return c.told(messageBarText()); })) << messageBarText().toStdString();
        // Each click asks the browser exactly once, so a failure does not retry consent on its
        // own.
        EXPECT_EQ(consents, consentsBefore + 1);
        EXPECT_EQ(signedInUid(), std::nullopt);
        // After either failure, all three sign-in buttons are enabled again.
        for (const QString& name :
             {QStringLiteral("로그인"), QStringLiteral("회원가입"), QStringLiteral("Google로 로그인")}) {
            ASSERT_NE(button(name), nullptr) << name.toStdString();
            EXPECT_TRUE(button(name)->isEnabled()) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace quillory
