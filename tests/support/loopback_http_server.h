#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quillory::test {

// One request as the server received it.
struct RecordedRequest {
    QByteArray method;
    QString path;                              // decoded
    QByteArray rawQuery;                       // as sent, still percent-encoded
    QList<std::pair<QString, QString>> query;  // decoded, in the order sent
    QHash<QByteArray, QByteArray> headers;     // names in lower case
    QByteArray body;

    std::optional<QString> queryValue(const QString& name) const;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

// What the server answers on a path.
struct CannedReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<std::pair<QByteArray, QByteArray>> headers;  // extra headers
    std::chrono::milliseconds delay{0};                // before anything is sent
    bool announceLength = true;                 // false: no Content-Length, the body ends with the connection
    int parts = 1;                              // the body is sent in this many pieces ...
    std::chrono::milliseconds partInterval{0};  // ... this far apart
    std::optional<qsizetype> stallAfter;        // send the headers and this many body bytes, then nothing
    bool endless = false;  // after the headers, repeat the body as fast as the client takes it

    static CannedReply json(QByteArray body, int status = 200);
    static CannedReply text(QByteArray body, int status = 200);
    // Accepts the request and never answers.
    static CannedReply never();
    // A body without end (no length announced), at full speed. For the machine's sake it ends by itself
    // after a gigabyte or a minute, long after any client should have given up.
    static CannedReply endlessStream(int status = 200, QByteArray contentType = "application/json");
};

// An HTTP/1.1 server on 127.0.0.1 (a free port) for tests: canned replies per path, a log of every request.
// Paths without a reply get 404. Each connection carries one request and is closed after the reply.
// The TLS variant serves a self-signed certificate made for this server; only clients configured with
// clientTlsConfiguration() trust it.
class LoopbackHttpServer {
public:
    enum class Security { Plain, Tls };

    explicit LoopbackHttpServer(Security security = Security::Plain);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // The address of a path on this server, e.g. url("/hub") -> http://127.0.0.1:PORT/hub.
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setReply(const QString& path, CannedReply reply);
    void setHandler(const QString& path, std::function<CannedReply(const RecordedRequest&)> handler);

    const QList<RecordedRequest>& requests() const;
    int openConnections() const;

    // Trusts this server's certificate and nothing else (TLS variant only).
    QSslConfiguration clientTlsConfiguration() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace quillory::test
