/*
 * Drives the desktop sign-in flow against a loopback HTTP server that answers the consent and
 * token paths, with FakeBrowser in place of the system browser. The flow's launcher hands the
 * consent URL to FakeBrowser, which records it and starts a coroutine that visits the flow's
 * redirect listener with test-chosen paths, collecting each status and body into pages. Tests then
 * check the consent query, the recorded token request, the pages and whether the redirect port
 * still accepts connections. Each sign-in is awaited and then settled, so every browser visit has
 * had its reply before the fixture is torn down.
 */
#include "app/services/google_oauth_desktop.h"

#include "app/services/pkce.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/wait.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using namespace std::chrono_literals;

// One page the fake browser fetched from the redirect listener: its HTTP status and UTF-8 decoded
// body.
struct Page {
    int status = 0;
    QString body;
};

// Stands in for the system browser: remembers the consent address, then visits the redirect address
// with the queries the test chooses (built from the consent page's query, e.g. to echo its state).
class FakeBrowser {
public:
    // Given the consent query, returns the path-and-query strings to append to the redirect URI,
    // visited in order; when unset, nothing is visited.
    std::function<QStringList(const QUrlQuery& consent)> visits;
    // When false, the launcher returns false without visiting anything, which the browser-launch
    // test relies on.
    bool opens = true;
    // Recorded before the opens check, so redirectPortIsClosed can read redirect_uri even after a
    // failed launch.
    QUrl consentUrl;
    QList<Page> pages;

    // settle polls this, so a test goes on only after every queued visit has received its reply.
    bool idle() const { return browsing.isReady(); }

    // The returned callback captures this, so the FakeBrowser must outlive any flow built with it;
    // the fixture keeps it as a member for that reason.
    GoogleOAuthDesktop::BrowserLauncher launcher() {
        return [this](QUrl url) { return open(this, std::move(url)); };
    }

private:
    // Starts browse without awaiting it and returns true at once, so the flow sees a successful
    // launch and begins waiting for the redirect while the visits run; storing the task in
    // browsing keeps it alive.
    static QCoro::Task<bool> open(FakeBrowser* browser, QUrl url) {
        browser->consentUrl = url;
        if (!browser->opens)
            co_return false;
        const QUrlQuery consent(url);
        // visits receives the consent query so a case can echo the flow's real state value back.
        const QStringList queries = browser->visits ? browser->visits(consent) : QStringList();
        // redirect_uri is percent-encoded inside the consent query and must be fully decoded
        // before paths are appended to it as plain text.
        browser->browsing = browse(
            browser, consent.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), queries);
        co_return true;
    }

    // Each reply is awaited before the next request, so for example the favicon 404 lands before
    // the redirect that completes the flow.
    static QCoro::Task<> browse(FakeBrowser* browser, QString redirectUri, QStringList queries) {
        for (const QString& pathAndQuery : queries) {
            QNetworkReply* reply = browser->network_.get(QNetworkRequest(QUrl(redirectUri + pathAndQuery)));
            co_await reply;
            browser->pages.append({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                   QString::fromUtf8(reply->readAll())});
            // The reply returned by get is the caller's to free; deleteLater defers that until
            // control returns to the event loop.
            reply->deleteLater();
        }
    }

    QNetworkAccessManager network_;
    QCoro::Task<> browsing;
};

// The state is percent-encoded so it survives as a query value; code is inserted as given, so
// callers pass it already encoded, e.g. "4%2Fcode" reaches the flow as 4/code.
QString redirectWith(const QUrlQuery& consent, const QString& code) {
    return QStringLiteral("/?state=%1&code=%2&scope=email")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(consent.queryItemValue(QStringLiteral("state")))),
             code);
}

class GoogleOAuthDesktopTest : public ::testing::Test {
protected:
    void TearDown() override { settle(); }

    // Lets the browser read the last page.
    void settle() {
        EXPECT_TRUE(test::waitUntil([&] { return browser.idle(); }));
    }

    // Builds a flow whose consent and token endpoints both point at the local server; the client
    // secret holds a space and a '+' so the form test can check that both survive encoding.
    GoogleOAuthDesktop flow(
        std::chrono::milliseconds timeout = 10s,
        http::HttpClientOptions tokenExchange = GoogleOAuthDesktop::tokenExchangeOptions()) {
        return GoogleOAuthDesktop(
            QStringLiteral("desktop-client"), QStringLiteral("client secret+1"),
            {QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")}, timeout,
            {server.url(QStringLiteral("/o/oauth2/v2/auth")), server.url(QStringLiteral("/token"))},
            browser.launcher(), std::move(tokenExchange));
    }

    // Runs one sign-in that must throw and settles before returning, so the failure page has been
    // read before the caller checks pages. Without a throw, the test is marked failed and an empty
    // exception is returned.
    GoogleOAuthException failureOf(std::chrono::milliseconds timeout = 10s) {
        try {
            test::await(flow(timeout).signIn());
        } catch (const GoogleOAuthException& error) {
            settle();
            return error;
        }
        ADD_FAILURE() << "the sign-in did not fail";
        return {QString(), QString()};
    }

    QList<test::RecordedRequest> tokenRequests() const {
        QList<test::RecordedRequest> found;
        for (const test::RecordedRequest& request : server.requests()) {
            if (request.path == QStringLiteral("/token"))
                found.append(request);
        }
        return found;
    }

    // Takes the port from the last consent URL's redirect_uri and tries to connect for up to one
    // second; only a connection that fails within that time counts as closed.
    bool redirectPortIsClosed() const {
        const QUrl redirect(
            QUrlQuery(browser.consentUrl).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        return !probe.waitForConnected(1000);
    }

    test::LoopbackHttpServer server;
    FakeBrowser browser;
};

TEST_F(GoogleOAuthDesktopTest, ExchangesTheRedirectedCodeWithThePkceVerifier) {
    server.setReply(
        QStringLiteral("/token"),
        test::CannedReply::json(R"({"id_token":"id.jwt","access_token":"access","refresh_token":"r"})"));
    // The favicon request gets a 404 from the listener and must not end or fail the flow.
    browser.visits = [](const QUrlQuery& consent) {
        // The browser asks for the page icon before the redirect lands.
        return QStringList{QStringLiteral("/favicon.ico"), redirectWith(consent, QStringLiteral("4%2Fcode"))};
    };

    const GoogleDesktopCredential credential = test::await(flow().signIn());
    settle();
    EXPECT_EQ(credential.idToken, QStringLiteral("id.jwt"));
    EXPECT_EQ(credential.accessToken, QStringLiteral("access"));

    const QUrlQuery consent(browser.consentUrl);
    EXPECT_EQ(browser.consentUrl.path(), QStringLiteral("/o/oauth2/v2/auth"));
    QStringList names;
    for (const auto& [name, value] : consent.queryItems())
        names.append(name);
    // The query items are compared in order, so any reordering of the consent parameters fails
    // here.
    EXPECT_EQ(names, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                  "code_challenge_method", "state", "access_type", "prompt"}));
    EXPECT_EQ(consent.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("openid email profile"));
    EXPECT_EQ(consent.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(consent.queryItemValue("prompt"), QStringLiteral("select_account"));
    EXPECT_EQ(consent.queryItemValue("state").size(), 22);
    const QString redirectUri = consent.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    EXPECT_TRUE(redirectUri.startsWith(QStringLiteral("http://127.0.0.1:"))) << redirectUri.toStdString();
    EXPECT_FALSE(redirectUri.endsWith(u'/'));

    ASSERT_EQ(browser.pages.size(), 2);
    EXPECT_EQ(browser.pages[0].status, 404);
    EXPECT_EQ(browser.pages[1].status, 200);
    EXPECT_TRUE(browser.pages[1].body.contains(QStringLiteral("로그인 완료")));

    const QList<test::RecordedRequest> exchanges = tokenRequests();
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges[0].method, "POST");
    EXPECT_EQ(exchanges[0].header("content-type"), "application/x-www-form-urlencoded");
    // Form encoding writes spaces as '+', which QUrlQuery does not decode, so each '+' becomes %20
    // first; a literal '+' in the secret arrives as %2B and is unaffected, giving back "client
    // secret+1".
    const QUrlQuery form(QString::fromUtf8(QByteArray(exchanges[0].body).replace('+', "%20")));
    QStringList fields;
    for (const auto& [name, value] : form.queryItems())
        fields.append(name);
    EXPECT_EQ(fields, (QStringList{"client_id", "client_secret", "code", "code_verifier", "grant_type",
                                   "redirect_uri"}));
    EXPECT_EQ(form.queryItemValue("client_secret", QUrl::FullyDecoded), QStringLiteral("client secret+1"));
    EXPECT_EQ(form.queryItemValue("code", QUrl::FullyDecoded), QStringLiteral("4/code"));
    EXPECT_EQ(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), redirectUri);
    const QString verifier = form.queryItemValue("code_verifier", QUrl::FullyDecoded);
    EXPECT_EQ(verifier.size(), 86);
    EXPECT_EQ(Pkce::computeS256Challenge(verifier), consent.queryItemValue("code_challenge"));
    // A SHA-256 digest is 32 bytes, which base64url without padding writes in 43 characters.
    EXPECT_EQ(Pkce::computeS256Challenge(verifier).size(), 43);

    // After a successful exchange the redirect listener no longer accepts connections.
    EXPECT_TRUE(redirectPortIsClosed());
}

TEST_F(GoogleOAuthDesktopTest, RedirectsThatDoNotCarryAGoodCodeFailWithTheFailurePage) {
    struct Case {
        std::function<QString(const QUrlQuery&)> redirect;
        QString code;
        QString message;
        QString pageCode;
    };
    // The first case sends a wrong state yet is reported as access_denied, so an error parameter
    // is judged before the state. The second shows the page HTML-escapes the error while the
    // exception keeps it raw. A forged or missing state both give state-mismatch, and a correct
    // state without a code gives no-code.
    const Case cases[] = {
        {[](const QUrlQuery&) { return QStringLiteral("/?error=access_denied&state=x"); }, "access_denied",
         QStringLiteral("구글 로그인이 취소되었어요"), "access_denied"},
        {[](const QUrlQuery&) { return QStringLiteral("/?error=%3Cscript%3E"); }, "<script>",
         QStringLiteral("구글 로그인 오류: <script>"), "&lt;script&gt;"},
        {[](const QUrlQuery&) { return QStringLiteral("/?code=abc&state=forged"); }, "state-mismatch",
         QStringLiteral("보안 검증 실패 (state mismatch)"), "state-mismatch"},
        {[](const QUrlQuery&) { return QStringLiteral("/?code=abc"); }, "state-mismatch",
         QStringLiteral("보안 검증 실패 (state mismatch)"), "state-mismatch"},
        {[](const QUrlQuery& consent) {
             return QStringLiteral("/?state=") + consent.queryItemValue(QStringLiteral("state"));
         },
         "no-code", QStringLiteral("인증 코드를 받지 못했어요"), "no-code"},
    };
    for (const Case& c : cases) {
        browser.pages.clear();
        // Capturing c by reference is sound because failureOf settles each case's visits before
        // the loop moves on.
        browser.visits = [&](const QUrlQuery& consent) { return QStringList{c.redirect(consent)}; };
        const GoogleOAuthException error = failureOf();
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.userMessage(), c.message);
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("GoogleOAuthException(%1): %2").arg(c.code, c.message));
        ASSERT_EQ(browser.pages.size(), 1);
        EXPECT_EQ(browser.pages[0].status, 200);
        EXPECT_TRUE(browser.pages[0].body.contains(QStringLiteral("로그인 실패")));
        EXPECT_FALSE(browser.pages[0].body.contains(QStringLiteral("로그인 완료")));
        EXPECT_TRUE(browser.pages[0].body.contains(QStringLiteral("코드: <code>") + c.pageCode))
            << browser.pages[0].body.toStdString();
        EXPECT_TRUE(redirectPortIsClosed());
    }
    // None of the refused redirects reached the token endpoint.
    EXPECT_TRUE(tokenRequests().isEmpty());
}

TEST_F(GoogleOAuthDesktopTest, TimesOutWhenNoRedirectArrivesAndReleasesThePort) {
    // Only the favicon is visited, so no redirect ever arrives and the 300 ms timeout ends the
    // flow.
    browser.visits = [](const QUrlQuery&) { return QStringList{QStringLiteral("/favicon.ico")}; };
    const GoogleOAuthException error = failureOf(300ms);
    EXPECT_EQ(error.code(), QStringLiteral("timeout"));
    EXPECT_EQ(error.userMessage(), QStringLiteral("로그인 시간이 초과되었어요"));
    EXPECT_TRUE(redirectPortIsClosed());
}

TEST_F(GoogleOAuthDesktopTest, FailsWhenTheBrowserCannotBeOpened) {
    browser.opens = false;
    const GoogleOAuthException error = failureOf();
    EXPECT_EQ(error.code(), QStringLiteral("browser-launch-failed"));
    EXPECT_EQ(error.userMessage(), QStringLiteral("브라우저를 열 수 없어요"));
    EXPECT_TRUE(redirectPortIsClosed());
}

// Each failureOf builds a new flow, so this test signs in four times against whichever reply is
// set at that moment.
TEST_F(GoogleOAuthDesktopTest, ReportsTheTokenEndpointsAnswers) {
    browser.visits = [](const QUrlQuery& consent) {
        return QStringList{redirectWith(consent, QStringLiteral("c"))};
    };

    server.setReply(QStringLiteral("/token"), test::CannedReply::json(R"({"error":"invalid_grant"})", 400));
    GoogleOAuthException refused = failureOf();
    EXPECT_EQ(refused.code(), QStringLiteral("token-exchange-failed"));
    EXPECT_EQ(refused.userMessage(), QStringLiteral(R"(토큰 교환 실패 (400): {"error":"invalid_grant"})"));

    server.setReply(QStringLiteral("/token"), test::CannedReply::json(R"({"access_token":"a"})"));
    EXPECT_EQ(failureOf().code(), QStringLiteral("no-id-token"));
    EXPECT_EQ(failureOf().userMessage(), QStringLiteral("id_token 을 받지 못했어요"));

    server.setReply(QStringLiteral("/token"), test::CannedReply::json(R"({"id_token":"only"})"));
    const GoogleDesktopCredential credential = test::await(flow().signIn());
    EXPECT_EQ(credential.idToken, QStringLiteral("only"));
    // An answer without access_token still succeeds; only id_token is required.
    EXPECT_EQ(credential.accessToken, std::nullopt);
}

// A refusal with a body of megabytes is told with its beginning: a message a teacher can read, quickly,
// even when the client's size limit cut the body inside a character.
TEST_F(GoogleOAuthDesktopTest, ALargeRefusalIsToldCutToAReadableLength) {
    browser.visits = [](const QUrlQuery& consent) {
        return QStringList{redirectWith(consent, QStringLiteral("c"))};
    };
    // Roughly 3 MB of repeated multibyte UTF-8 text, so a size limit on the body can cut it inside
    // a character; the message must still start readably, end with an ellipsis and stay within 340
    // characters.
    QByteArray body = "<b>";
    while (body.size() < 3'000'000)
        body += "잘못된 요청 ";
    server.setReply(QStringLiteral("/token"), test::CannedReply::text(body, 400));

    const GoogleOAuthException refused = failureOf();
    EXPECT_EQ(refused.code(), QStringLiteral("token-exchange-failed"));
    const QString shown = refused.userMessage();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("토큰 교환 실패 (400): <b>잘못된 요청 잘못된")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    EXPECT_LE(shown.size(), 340);
}

// A token endpoint that takes the request and never answers, or answers without end, ends the flow within
// the exchange's limits; the failure is the HTTP client's, and the port is released.
TEST_F(GoogleOAuthDesktopTest, ATokenEndpointThatNeverAnswersOrNeverStopsEndsTheFlow) {
    browser.visits = [](const QUrlQuery& consent) {
        return QStringList{redirectWith(consent, QStringLiteral("c"))};
    };
    // Starts from the flow's own token options and only shortens the timeouts, so each case ends
    // within a second.
    http::HttpClientOptions brisk = GoogleOAuthDesktop::tokenExchangeOptions();
    brisk.totalTimeout = 800ms;
    brisk.stallTimeout = 400ms;
    struct Case {
        const char* what;
        test::CannedReply reply;
        QString failure;  // the HTTP error's code, or the flow's own
    };
    // A silent endpoint ends with the HTTP client's timeout and an endless 200 with its size
    // limit, while an endless 400 is reported by the flow as a refusal with a bounded message.
    const Case cases[] = {
        {"never answered", test::CannedReply::never(), QStringLiteral("timeout")},
        {"without end", test::CannedReply::endlessStream(), QStringLiteral("size-limit")},
        {"an error without end", test::CannedReply::endlessStream(400),
         QStringLiteral("token-exchange-failed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(QStringLiteral("/token"), c.reply);
        // Either exception type is accepted, because the failure comes from the HTTP client in
        // some cases and from the flow in others.
        try {
            test::await(flow(10s, brisk).signIn());
            ADD_FAILURE() << "the sign-in did not fail";
        } catch (const http::HttpError& error) {
            EXPECT_EQ(error.code(), c.failure);
        } catch (const GoogleOAuthException& error) {
            EXPECT_EQ(error.code(), c.failure);
            EXPECT_LE(error.userMessage().size(), 340);
        }
        settle();
        EXPECT_TRUE(redirectPortIsClosed());
    }
}

}  // namespace
}  // namespace quillory
