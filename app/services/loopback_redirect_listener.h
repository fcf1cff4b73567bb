#pragma once

#include <QCoroTask>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace quillory {

// What the browser's redirect carried in its query.
struct OAuthCallback {
    std::optional<QString> code;
    std::optional<QString> state;
    std::optional<QString> error;
};

// A one-shot HTTP listener on 127.0.0.1 that receives the browser's redirect after the consent page.
// Every request is answered with a small page: the redirect with the expected state and a code gets
// the success page, any other redirect the failure page; a request that carries none of "code",
// "state" and "error" (a browser asking for the page icon) gets 404 and does not count as the redirect.
// Destroying the listener closes it and every connection at once.
class LoopbackRedirectListener {
public:
    // Binds a free port; throws std::runtime_error when no port can be bound.
    explicit LoopbackRedirectListener(QString expectedState);
    ~LoopbackRedirectListener();
    LoopbackRedirectListener(const LoopbackRedirectListener&) = delete;
    LoopbackRedirectListener& operator=(const LoopbackRedirectListener&) = delete;

    // "http://127.0.0.1:<port>", no path and no trailing slash.
    QString redirectUri() const;
    // The first redirect, or none when the time runs out first.
    QCoro::Task<std::optional<OAuthCallback>> waitForCallback(std::chrono::milliseconds timeout);
    // Accepts no further connections; requests already received are still answered.
    void stopListening();

private:
    void accept();
    void serve(QTcpSocket* socket);
    void complete(const OAuthCallback& callback);

    QString expectedState_;
    std::unique_ptr<QTcpServer> server_;
    quint16 port_ = 0;
    std::optional<OAuthCallback> callback_;
    QTimer wake_;
};

}  // namespace quillory
