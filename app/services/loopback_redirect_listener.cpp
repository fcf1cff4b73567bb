/*
 * Serves the one HTTP redirect of a sign-in on a port the system chooses. accept hooks each new
 * socket to serve. serve waits until a whole request head has arrived, answers it with a result
 * page and closes the socket. The redirect's query reaches complete only once that socket has
 * disconnected. complete keeps the first redirect and wakes waitForCallback through the
 * single-shot wake_ timer, which otherwise runs out after the timeout.
 */
#include "app/services/loopback_redirect_listener.h"

#include "app/services/oauth_result_pages.h"

#include <QCoroTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <stdexcept>

namespace quillory {
namespace {

constexpr qsizetype kMaxRequestBytes = 64 * 1024;

std::optional<QString> queryValue(const QUrlQuery& query, const QString& key) {
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QByteArray response(int status, const QByteArray& reason, const QByteArray& contentType,
                    const QByteArray& body) {
    // The exact Content-Length and "Connection: close" let the browser take the whole body before
    // the listener drops the socket.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LoopbackRedirectListener::LoopbackRedirectListener(QString expectedState)
    : expectedState_(std::move(expectedState)), server_(std::make_unique<QTcpServer>()) {
    // Port 0 lets the system pick a free port, which is read back into port_ for the redirect
    // address.
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("cannot open the sign-in listener on 127.0.0.1: " +
                                 server_->errorString().toStdString());
    }
    port_ = server_->serverPort();
    wake_.setSingleShot(true);
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { accept(); });
}

LoopbackRedirectListener::~LoopbackRedirectListener() {
    // Accepted sockets are children of the server. Their signals are cut first, so no serve or
    // complete runs on a listener that is being destroyed.
    for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
    }
    server_->close();
}

QString LoopbackRedirectListener::redirectUri() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void LoopbackRedirectListener::stopListening() {
    server_->close();
}

QCoro::Task<std::optional<OAuthCallback>> LoopbackRedirectListener::waitForCallback(
    std::chrono::milliseconds timeout) {
    // A redirect that came in before the wait started is returned at once, without starting the
    // timer.
    if (!callback_) {
        wake_.start(timeout);
        co_await wake_;
    }
    co_return callback_;
}

void LoopbackRedirectListener::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackRedirectListener::serve(QTcpSocket* socket) {
    // readyRead fires again for data arriving after the answer; this flag stops a second reply on
    // the same socket.
    if (socket->property("answered").toBool())
        return;
    // Peeks instead of reading, so each readyRead sees the whole request received so far. Taking
    // one byte more than the limit tells an oversized head apart from one exactly at the limit.
    const QByteArray received = socket->peek(kMaxRequestBytes + 1);
    if (!received.contains("\r\n\r\n")) {
        if (received.size() > kMaxRequestBytes)
            socket->abort();
        return;
    }
    socket->setProperty("answered", true);
    // For "GET /?code=abc&state=xyz HTTP/1.1" the target is "/?code=abc&state=xyz" and the query
    // is "code=abc&state=xyz". A malformed request line gives an empty query, which gets the 404.
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.size() >= 2 ? requestLine[1] : QByteArray();
    const qsizetype queryStart = target.indexOf('?');
    const QUrlQuery query(queryStart < 0 ? QString() : QString::fromUtf8(target.mid(queryStart + 1)));

    OAuthCallback callback{queryValue(query, QStringLiteral("code")),
                           queryValue(query, QStringLiteral("state")),
                           queryValue(query, QStringLiteral("error"))};
    if (!callback.code && !callback.state && !callback.error) {
        socket->write(response(404, "Not Found", "text/plain; charset=utf-8", "Not Found"));
        socket->disconnectFromHost();
        return;
    }
    QByteArray page;
    if (callback.error) {
        page = OAuthResultPages::failure(*callback.error);
    } else if (callback.state != expectedState_) {
        page = OAuthResultPages::failure(QStringLiteral("state-mismatch"));
    } else if (!callback.code) {
        page = OAuthResultPages::failure(QStringLiteral("no-code"));
    } else {
        page = OAuthResultPages::success();
    }
    // The redirect counts once its page has been written, so the browser shows it before the flow ends.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, callback] { complete(callback); });
    socket->write(response(200, "OK", "text/html; charset=utf-8", page));
    socket->disconnectFromHost();
}

void LoopbackRedirectListener::complete(const OAuthCallback& callback) {
    if (callback_)
        return;
    callback_ = callback;
    // Restarting the timer at zero makes it fire on the next pass of the event loop, which resumes
    // the waiter. With no wait running, the redirect is simply kept for the next waitForCallback.
    if (wake_.isActive())
        wake_.start(0);
}

}  // namespace quillory
