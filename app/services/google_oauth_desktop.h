#pragma once

#include "app/services/google_oauth_exception.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace quillory {

struct GoogleDesktopCredential {
    QString idToken;
    std::optional<QString> accessToken;
};

// Signs a Google account in from the desktop with the OAuth 2.0 authorization-code flow for installed
// apps: the consent page in the system browser, the redirect to a loopback listener of its own, and the
// code exchanged with a PKCE (S256) verifier. Keeps nothing after signIn returns.
class GoogleOAuthDesktop {
public:
    // Opens an address in the system browser; false when it cannot.
    using BrowserLauncher = std::function<QCoro::Task<bool>(QUrl)>;

    struct Endpoints {
        QUrl authorization;
        QUrl token;
    };

    GoogleOAuthDesktop(QString clientId, QString clientSecret, QStringList scopes,
                       std::chrono::milliseconds timeout, Endpoints endpoints, BrowserLauncher launcher,
                       http::HttpClientOptions tokenExchange = tokenExchangeOptions());

    // The limits of the token exchange: 10 s to connect, 30 s in all, 15 s of silence at most, and a reply of
    // at most 32 KiB (a real token reply is about 2 KB).
    static http::HttpClientOptions tokenExchangeOptions();

    // Fails with GoogleOAuthException ("not-configured" at once, before any listener or browser, without a
    // client id); failures of the listener, the launcher or the HTTP client pass on.
    QCoro::Task<GoogleDesktopCredential> signIn() const;

    // The consent page address for a redirect address, a PKCE challenge and a state.
    QUrl consentUrl(const QString& redirectUri, const QString& challenge, const QString& state) const;

private:
    QCoro::Task<QJsonObject> exchangeCode(QString code, QString verifier, QString redirectUri) const;

    QString clientId_;
    QString clientSecret_;
    QStringList scopes_;
    std::chrono::milliseconds timeout_;
    Endpoints endpoints_;
    BrowserLauncher launcher_;
    http::HttpClientOptions tokenExchange_;
};

}  // namespace quillory
