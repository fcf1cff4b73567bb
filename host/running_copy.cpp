/*
 * Lets later starts of the program on the same store find this running copy and ask it to show
 * itself. The constructor listens on a local socket whose name socketName derives from the store
 * file's absolute path. answer serves each connection, and askToShow is the client side used by a
 * later start. The exchange is one line each way: the client sends the show line, and the server
 * emits showRequested, replies with the shown line and disconnects.
 */
#include "host/running_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace quillory::host {
namespace {

constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";
// A Unix socket's path must fit in sockaddr_un.
constexpr qsizetype kMaxSocketPath = 100;

}  // namespace

QString RunningCopy::socketName(const QString& storeFile) {
    const QString canonical = QFileInfo(storeFile).absoluteFilePath();
#ifndef Q_OS_WIN
    // On Unix the socket sits beside the store file when its path fits; otherwise, and always on
    // Windows, a hashed name is used.
    const QString beside = canonical + QStringLiteral(".socket");
    if (beside.toLocal8Bit().size() <= kMaxSocketPath)
        return beside;
#endif
    const QByteArray digest = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
    // The first 32 hex digits of the SHA-256 of the path keep the name short and identical for
    // every start on that store.
    return QStringLiteral("quillory-") + QString::fromLatin1(digest.toHex().left(32));
}

RunningCopy::RunningCopy(const QString& storeFile, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = socketName(storeFile);
    if (!server_->listen(name)) {
        // A failed listen is retried once, after removing whatever server file was left under that
        // name.
        QLocalServer::removeServer(name);
        if (!server_->listen(name)) {
            qWarning("Later starts cannot reach this copy of the program: %s",
                     qPrintable(server_->errorString()));
        }
    }
    connect(server_, &QLocalServer::newConnection, this, &RunningCopy::answer);
}

bool RunningCopy::isListening() const {
    return server_->isListening();
}

void RunningCopy::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each socket deletes itself once the peer has disconnected.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line waits for the next readyRead instead of being judged.
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kShow) {
                emit showRequested();
                socket->write(kShown);
            }
            // Any other line also ends the connection, only without the signal or the reply.
            socket->disconnectFromServer();
        });
    }
}

bool RunningCopy::askToShow(const QString& storeFile, std::chrono::milliseconds timeout) {
    // One deadline covers the connect, the write and the read, so the whole exchange is bounded by
    // timeout.
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(socketName(storeFile));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kShow);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    // The reply may arrive in pieces, so reading continues until a full line is buffered.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == kShown;
}

}  // namespace quillory::host
