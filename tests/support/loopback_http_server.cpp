/*
 * Serves canned HTTP/1.1 replies on the loopback interface for tests. Listener accepts each
 * connection, wrapping it in a QSslSocket for the TLS variant, and hands it to an Exchange
 * parented to the socket. The Exchange buffers bytes until the head and the announced body have
 * arrived, parses them into a RecordedRequest, and asks the Listener, which logs the request and
 * picks the handler by decoded path. The reply is then played back after its delay, whole, in
 * timed parts, cut short, or as a stream topped up as the socket drains. The public
 * LoopbackHttpServer methods only reach into the Listener's handlers, log and socket list.
 */
#include "tests/support/loopback_http_server.h"

#include "tests/support/test_certificate.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

namespace quillory::test {

namespace {

// Form encoding writes spaces as '+', so they become spaces before percent-decoding, while a
// literal plus arrives as %2B and survives. The argument is taken by value because replace edits
// it in place.
QString decodeFormComponent(QByteArray text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

QList<std::pair<QString, QString>> parseQuery(const QByteArray& rawQuery) {
    QList<std::pair<QString, QString>> items;
    if (rawQuery.isEmpty())
        return items;
    // Each '&'-separated piece becomes one pair, in order, and duplicate keys are all kept. A
    // piece without '=' gives an empty value, and only the first '=' splits, so 'k=a=b' yields key
    // k and value 'a=b'.
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0) {
            items.append({decodeFormComponent(pair), QString()});
        } else {
            items.append({decodeFormComponent(pair.left(equals)), decodeFormComponent(pair.mid(equals + 1))});
        }
    }
    return items;
}

// Statuses outside this list still get a well-formed status line, with the generic phrase.
QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// For status 404 with a 9-byte body this gives 'HTTP/1.1 404 Not Found', the Content-Type,
// 'Content-Length: 9', any extra headers in order, then 'Connection: close' and the blank line
// that ends the head. Without Content-Length the client finds the body's end only when the
// connection closes.
QByteArray headBytes(const CannedReply& reply) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.announceLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

// Reads one request from a socket and plays back the canned reply for it.
class Exchange final : public QObject {
public:
    using Answer = std::function<CannedReply(const RecordedRequest&)>;

    // Parented to the socket, so the Exchange is deleted along with it, and the socket deletes
    // itself once the client disconnects.
    Exchange(QTcpSocket* socket, Answer answer)
        : QObject(socket), socket_(socket), answer_(std::move(answer)) {
        connect(socket_, &QTcpSocket::readyRead, this, &Exchange::readMore);
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    }

private:
    void readMore() {
        // Bytes after the first complete request are read and dropped, so each connection carries
        // one request.
        if (answered_) {
            socket_->readAll();
            return;
        }
        buffer_ += socket_->readAll();
        // Across readyRead calls, nothing happens until the blank line that ends the head is
        // buffered.
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        RecordedRequest request = parseHead(buffer_.left(headEnd));
        const qsizetype bodyStart = headEnd + 4;
        // A missing or unparseable Content-Length reads as 0, so such a request is answered with
        // an empty body as soon as its head is in.
        const qsizetype length = request.header("content-length").toLongLong();
        // The head ending at index 100 with a length of 10 puts the body at 104, so the buffer
        // must hold at least 114 bytes.
        if (buffer_.size() - bodyStart < length)
            return;
        request.body = buffer_.mid(bodyStart, length);
        // Set before the answer is built, so bytes arriving during the reply's delay are
        // discarded.
        answered_ = true;
        reply_ = answer_(request);
        // The head waits for the reply's delay; never() uses an hour, so within a test the request
        // goes unanswered.
        QTimer::singleShot(reply_.delay, this, &Exchange::sendHead);
    }

    static RecordedRequest parseHead(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        RecordedRequest request;
        // The request line is 'METHOD target VERSION'; trimming removes the '\r' left by splitting
        // on '\n'.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        const qsizetype question = target.indexOf('?');
        // Only the path is decoded here; the query keeps its raw bytes and is decoded pair by
        // pair.
        request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
        request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
        request.query = parseQuery(request.rawQuery);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines without a name before the colon are skipped. Names are lowered so
            // RecordedRequest::header finds them in any case, and a repeated header keeps its last
            // value because insert replaces.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        return request;
    }

    void sendHead() {
        socket_->write(headBytes(reply_));
        // An endless reply ignores parts and stallAfter and keeps writing copies of the body as
        // the socket drains.
        if (reply_.endless) {
            streaming_.start();
            connect(socket_, &QTcpSocket::bytesWritten, this, &Exchange::scheduleTopUp);
            topUpStream();
            return;
        }
        // With stallAfter only that many bytes are sent and the connection is left open, so the
        // client waits for bytes that never come.
        body_ = reply_.stallAfter ? reply_.body.left(*reply_.stallAfter) : reply_.body;
        // Ceiling division with a floor of one byte: a 10-byte body in 3 parts gives pieces of 4,
        // 4 and 2, and an empty body gives a size of 1.
        partSize_ = std::max<qsizetype>(1, (body_.size() + reply_.parts - 1) / std::max(1, reply_.parts));
        sendPart();
    }

    void sendPart() {
        socket_->write(body_.mid(sent_, partSize_));
        // Clamped, so sent_ stops at the body's size even when the last piece is short.
        sent_ = std::min(body_.size(), sent_ + partSize_);
        // Each further piece waits partInterval; an empty body goes straight to closing.
        if (sent_ < body_.size()) {
            QTimer::singleShot(reply_.partInterval, this, &Exchange::sendPart);
        } else if (!reply_.stallAfter) {
            socket_->disconnectFromHost();  // after the pending bytes are written
        }
    }

    // Posted, so the stream never starves the client that shares this thread (a TLS socket reports bytes
    // written from inside its own writes).
    void scheduleTopUp() {
        // At most one top-up is queued at a time, however many bytesWritten signals arrive
        // meanwhile.
        if (topUpScheduled_)
            return;
        topUpScheduled_ = true;
        QMetaObject::invokeMethod(this, &Exchange::topUpStream, Qt::QueuedConnection);
    }

    // Keeps a few chunks queued, so the stream runs as fast as the client reads and the server's own
    // memory stays flat.
    void topUpStream() {
        // Cleared first, so bytesWritten raised by the writes below can queue the next top-up.
        topUpScheduled_ = false;
        static constexpr qint64 kMostBytes = qint64(1) << 30;
        static constexpr qint64 kMostMilliseconds = 60'000;
        // Ends the stream after 2^30 body bytes or 60 seconds counted from the head being sent.
        if (sent_ >= kMostBytes || streaming_.elapsed() > kMostMilliseconds) {
            socket_->disconnectFromHost();
            return;
        }
        // Writes until at least four body copies (256 KiB for endlessStream) wait in the socket's
        // buffer; an empty body writes nothing.
        while (socket_->bytesToWrite() < 4 * reply_.body.size()) {
            socket_->write(reply_.body);
            sent_ += reply_.body.size();
        }
    }

    QTcpSocket* socket_;
    Answer answer_;
    // Request bytes gathered until the whole head and body are in.
    QByteArray buffer_;
    bool answered_ = false;
    CannedReply reply_;
    // The bytes to send, after stallAfter's cut.
    QByteArray body_;
    qsizetype partSize_ = 1;
    // An offset into body_ for a reply in parts, a running total for the endless stream.
    qsizetype sent_ = 0;
    QElapsedTimer streaming_;
    bool topUpScheduled_ = false;
};

}  // namespace

// Returns the first pair with that name, so for 'a=1&a=2' it gives 1; an absent key gives an empty
// optional, unlike a key with an empty value.
std::optional<QString> RecordedRequest::queryValue(const QString& name) const {
    for (const auto& [key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

// The other fields keep their defaults, including the JSON content type.
CannedReply CannedReply::json(QByteArray body, int status) {
    CannedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

CannedReply CannedReply::text(QByteArray body, int status) {
    CannedReply reply = json(std::move(body), status);
    reply.contentType = "text/plain; charset=utf-8";
    return reply;
}

// Status 200 with an empty body, but nothing is sent for an hour.
CannedReply CannedReply::never() {
    CannedReply reply;
    reply.delay = std::chrono::hours(1);
    return reply;
}

CannedReply CannedReply::endlessStream(int status, QByteArray contentType) {
    CannedReply reply;
    reply.status = status;
    reply.contentType = std::move(contentType);
    // Each copy is 64 KiB of 'x'; repeated copies make up the stream.
    reply.body = QByteArray(64 * 1024, 'x');
    reply.announceLength = false;
    reply.endless = true;
    return reply;
}

class LoopbackHttpServer::Listener final : public QTcpServer {
public:
    explicit Listener(Security security) : security_(security) {
        if (security_ == Security::Tls)
            certificate_ = TestCertificate::forLoopback();
        // Port 0 lets the system choose a free port, read back later through serverPort(); failing
        // to listen throws.
        if (!listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("loopback server cannot listen");
    }

    QString scheme() const {
        return security_ == Security::Tls ? QStringLiteral("https") : QStringLiteral("http");
    }
    const TestCertificate& certificate() const { return certificate_; }

    QHash<QString, Exchange::Answer> handlers;
    QList<RecordedRequest> log;
    QList<QPointer<QTcpSocket>> sockets;

protected:
    // A TLS connection gets a QSslSocket that takes over the descriptor with this server's
    // certificate and key and starts the handshake as the server, so the Exchange reads decrypted
    // bytes.
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = nullptr;
        if (security_ == Security::Tls) {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(certificate_.certificate);
            tls->setPrivateKey(certificate_.key);
            tls->startServerEncryption();
            socket = tls;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        }
        // Kept as QPointer, so sockets deleted after their client disconnects read as null in
        // openConnections().
        sockets.append(socket);
        // The Exchange lives through its socket parent, so nothing here holds it.
        new Exchange(socket, [this](const RecordedRequest& request) { return answer(request); });
    }

private:
    // Every parsed request is logged before dispatch, including those that get the 404.
    CannedReply answer(const RecordedRequest& request) {
        log.append(request);
        // The lookup uses the decoded path alone, so the query string never selects a handler.
        const auto handler = handlers.constFind(request.path);
        if (handler == handlers.cend())
            return CannedReply::text("not found", 404);
        return (*handler)(request);
    }

    Security security_;
    TestCertificate certificate_;
};

LoopbackHttpServer::LoopbackHttpServer(Security security) : listener_(std::make_unique<Listener>(security)) {}

LoopbackHttpServer::~LoopbackHttpServer() = default;

QUrl LoopbackHttpServer::url(const QString& path) const {
    QUrl url;
    url.setScheme(listener_->scheme());
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(listener_->serverPort());
    url.setPath(path);
    return url;
}

void LoopbackHttpServer::setReply(const QString& path, CannedReply reply) {
    // Each request receives a copy of the same reply.
    setHandler(path, [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void LoopbackHttpServer::setHandler(const QString& path,
                                    std::function<CannedReply(const RecordedRequest&)> handler) {
    // Setting a path again replaces its earlier handler.
    listener_->handlers.insert(path, std::move(handler));
}

const QList<RecordedRequest>& LoopbackHttpServer::requests() const {
    return listener_->log;
}

int LoopbackHttpServer::openConnections() const {
    int open = 0;
    // Null pointers are sockets already deleted after their client left; only live, connected ones
    // count.
    for (const auto& socket : listener_->sockets) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

QSslConfiguration LoopbackHttpServer::clientTlsConfiguration() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the CA list rather than adding to it, so the client trusts this certificate alone.
    configuration.setCaCertificates({listener_->certificate().certificate});
    return configuration;
}

}  // namespace quillory::test
