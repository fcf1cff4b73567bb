/*
 * Runs a desktop sign-in. signIn creates the PKCE verifier, challenge and state, and opens a
 * loopback listener whose address becomes the redirect. It has the launcher open consentUrl, waits
 * for the redirect, checks it, and hands the code to exchangeCode. exchangeCode posts the code to
 * the token endpoint and returns the parsed JSON reply. The credential is the reply's id_token,
 * plus its access_token when there is one. Failures are raised as GoogleOAuthException, except
 * those of the listener, the launcher and the HTTP client (including a reply that is not a JSON
 * object), which pass on.
 */
#include "app/services/google_oauth_desktop.h"

#include "app/services/loopback_redirect_listener.h"
#include "app/services/pkce.h"

#include <QJsonDocument>

namespace quillory {
namespace {

// As much of a refusal's text as a message can show and a teacher can read.
constexpr qsizetype kShownReplyCharacters = 300;

// Long replies are cut: a 1,000-character reply shows its first 300 characters, trimmed, followed
// by an ellipsis. A reply of 300 characters or fewer is shown as it came.
GoogleOAuthException tokenExchangeFailed(int status, const QString& replyText) {
    const QString shown = replyText.size() > kShownReplyCharacters
                              ? replyText.left(kShownReplyCharacters).trimmed() + QStringLiteral("…")
                              : replyText;
    return GoogleOAuthException(QStringLiteral("token-exchange-failed"),
                                QStringLiteral("토큰 교환 실패 (%1): %2").arg(status).arg(shown));
}

}  // namespace

GoogleOAuthDesktop::GoogleOAuthDesktop(QString clientId, QString clientSecret, QStringList scopes,
                                       std::chrono::milliseconds timeout, Endpoints endpoints,
                                       BrowserLauncher launcher, http::HttpClientOptions tokenExchange)
    : clientId_(std::move(clientId)),
      clientSecret_(std::move(clientSecret)),
      scopes_(std::move(scopes)),
      timeout_(timeout),
      endpoints_(std::move(endpoints)),
      launcher_(std::move(launcher)),
      tokenExchange_(std::move(tokenExchange)) {}

http::HttpClientOptions GoogleOAuthDesktop::tokenExchangeOptions() {
    using std::chrono::seconds;
    // Option fields not named here keep their defaults.
    return {.connectTimeout = seconds(10),
            .totalTimeout = seconds(30),
            .stallTimeout = seconds(15),
            .maxReplyBytes = 32 * 1024};
}

// Besides the PKCE challenge and the state, the query asks for offline access and for the account
// chooser to be shown.
QUrl GoogleOAuthDesktop::consentUrl(const QString& redirectUri, const QString& challenge,
                                    const QString& state) const {
    const http::Parameters parameters = {{QStringLiteral("client_id"), clientId_},
                                         {QStringLiteral("redirect_uri"), redirectUri},
                                         {QStringLiteral("response_type"), QStringLiteral("code")},
                                         {QStringLiteral("scope"), scopes_.join(u' ')},
                                         {QStringLiteral("code_challenge"), challenge},
                                         {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                                         {QStringLiteral("state"), state},
                                         {QStringLiteral("access_type"), QStringLiteral("offline")},
                                         {QStringLiteral("prompt"), QStringLiteral("select_account")}};
    QUrl endpoint = endpoints_.authorization;
    // Any query already on the configured endpoint is dropped, so the parameters below form the
    // only query.
    endpoint.setQuery(QString());
    // The parameters are encoded by http::encodeQuery and joined onto the encoded address, then
    // parsed strictly.
    return QUrl::fromEncoded(endpoint.toEncoded() + '?' + http::encodeQuery(parameters), QUrl::StrictMode);
}

QCoro::Task<GoogleDesktopCredential> GoogleOAuthDesktop::signIn() const {
    // The coroutine keeps its own copy of the object in its frame, so members read after a
    // suspension do not depend on the original staying alive.
    const GoogleOAuthDesktop self = *this;
    // Without a client of its own the consent page could only refuse: say so before opening anything.
    if (self.clientId_.isEmpty()) {
        throw GoogleOAuthException(
            QStringLiteral("not-configured"),
            QStringLiteral(
                "Google 로그인이 설정되지 않았어요 (OAuth 클라이언트 ID 없음). 이메일로 로그인해주세요"));
    }
    // The verifier stays in this call until the exchange; only its S256 challenge goes to the
    // browser.
    const QString verifier = Pkce::generateCodeVerifier();
    const QString challenge = Pkce::computeS256Challenge(verifier);
    const QString state = Pkce::generateRandom();

    // Owns the port until this call ends, whatever the outcome.
    LoopbackRedirectListener listener(state);
    // The listener has to exist before the consent address is built, because its port is part of
    // the redirect address.
    const QString redirectUri = listener.redirectUri();

    auto launch = self.launcher_(self.consentUrl(redirectUri, challenge, state));
    const bool launched = co_await launch;
    if (!launched) {
        throw GoogleOAuthException(QStringLiteral("browser-launch-failed"),
                                   QStringLiteral("브라우저를 열 수 없어요"));
    }

    auto wait = listener.waitForCallback(self.timeout_);
    const std::optional<OAuthCallback> callback = co_await wait;
    // Stops accepting connections as soon as the wait ends, whichever way it ended. The listener
    // closes fully when it is destroyed at the end of the call.
    listener.stopListening();
    if (!callback) {
        throw GoogleOAuthException(QStringLiteral("timeout"), QStringLiteral("로그인 시간이 초과되었어요"));
    }
    // A provider error is checked before the state and the code. "access_denied" gets its own
    // message.
    if (callback->error)
        throw GoogleOAuthException::fromProviderError(*callback->error);
    // The state put on the consent page must come back unchanged, which ties the redirect to this
    // sign-in.
    if (callback->state != state) {
        throw GoogleOAuthException(QStringLiteral("state-mismatch"),
                                   QStringLiteral("보안 검증 실패 (state mismatch)"));
    }
    if (!callback->code) {
        throw GoogleOAuthException(QStringLiteral("no-code"), QStringLiteral("인증 코드를 받지 못했어요"));
    }

    // The same redirect address is sent again, because the OAuth token request must repeat the one
    // used on the consent page.
    auto exchange = self.exchangeCode(*callback->code, verifier, redirectUri);
    const QJsonObject tokens = co_await exchange;
    const QJsonValue idToken = tokens.value(QStringLiteral("id_token"));
    if (!idToken.isString()) {
        throw GoogleOAuthException(QStringLiteral("no-id-token"),
                                   QStringLiteral("id_token 을 받지 못했어요"));
    }
    const QJsonValue accessToken = tokens.value(QStringLiteral("access_token"));
    // A reply without a string access_token still yields a credential, with no access token.
    co_return GoogleDesktopCredential{
        idToken.toString(), accessToken.isString() ? std::optional(accessToken.toString()) : std::nullopt};
}

QCoro::Task<QJsonObject> GoogleOAuthDesktop::exchangeCode(QString code, QString verifier,
                                                          QString redirectUri) const {
    const QUrl tokenEndpoint = endpoints_.token;
    const http::Parameters fields = {{QStringLiteral("client_id"), clientId_},
                                     {QStringLiteral("client_secret"), clientSecret_},
                                     {QStringLiteral("code"), code},
                                     {QStringLiteral("code_verifier"), verifier},
                                     {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                     {QStringLiteral("redirect_uri"), redirectUri}};
    // Destroying the client when this call ends closes its connections.
    http::HttpClient client(tokenExchange_);
    http::HttpResponse response;
    // A refusal that the client reports as StatusError is kept here and rethrown below in the same
    // form as a non-200 reply.
    std::optional<http::StatusError> refused;
    try {
        auto post = client.postForm(tokenEndpoint.toString(QUrl::FullyEncoded), fields);
        response = co_await post;
    } catch (const http::StatusError& error) {
        refused = error;
    }
    if (refused)
        throw tokenExchangeFailed(refused->status(), refused->text());
    const QString text = response.text();
    // Any status other than 200 that arrives as a response also fails, carrying the reply text.
    if (response.status != 200)
        throw tokenExchangeFailed(response.status, text);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (!document.isObject()) {
        // A reply that parses but is not an object, such as an array, is reported as "not a JSON
        // object". Otherwise the parser's own message is used.
        throw http::MalformedJsonError(tokenEndpoint, parseError.error == QJsonParseError::NoError
                                                          ? QStringLiteral("not a JSON object")
                                                          : parseError.errorString());
    }
    co_return document.object();
}

}  // namespace quillory
