#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;

namespace quillory::host {

// The copy of the program that runs on a store, reachable by later starts: it listens on a local socket
// named after the store (inside the store's owner-only folder where the platform allows). Only the holder
// of the store's lock listens, so a socket left by a copy that crashed is stale and is replaced.
class RunningCopy final : public QObject {
    Q_OBJECT
public:
    explicit RunningCopy(const QString& storeFile, QObject* parent = nullptr);
    bool isListening() const;

    // Asks the copy running on the store to show its window; true once it has answered within `timeout`.
    static bool askToShow(const QString& storeFile, std::chrono::milliseconds timeout);
    // The socket's name for a store file.
    static QString socketName(const QString& storeFile);

signals:
    void showRequested();

private:
    void answer();

    QLocalServer* server_;
};

}  // namespace quillory::host
