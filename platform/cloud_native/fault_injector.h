#pragma once

#include "platform/cloud/values.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

namespace quillory::cloud_native {

// Test hook of the store: fails or delays chosen commits, or fails reads from one source, so that
// the time-out and partial-batch paths of the application can be exercised.
class FaultInjector {
public:
    struct CommitFault {
        std::optional<QString> failureCode;
        // The commit is applied at once (live listeners see it) but its caller hears of it this much later.
        std::chrono::milliseconds replyDelay{0};
    };

    // nth = 1 is the next commit, 2 the one after it, and so on.
    void failCommit(int nth, const QString& code = QStringLiteral("unavailable"));
    void delayCommit(int nth, std::chrono::milliseconds delay);
    void failReads(cloud::Source source, const QString& code = QStringLiteral("unavailable"));
    // Live listeners started from now on for this document or collection path deliver every snapshot this
    // much later: a slow first read.
    void delaySnapshots(const QString& path, std::chrono::milliseconds delay);
    // Live listeners started from now on end at once with this error: a failed first read of a stream.
    // With a path, only the listeners of that document or collection.
    void failListeners(const QString& code = QStringLiteral("unavailable"), const QString& path = {});
    void clear();

    // Called once per commit by the store.
    CommitFault nextCommit();
    std::optional<QString> readFailure(cloud::Source source) const;
    std::chrono::milliseconds snapshotDelay(const QString& path) const;
    std::optional<QString> listenerFailure(const QString& path) const;

private:
    qint64 commitsSeen_ = 0;
    QHash<qint64, CommitFault> plannedCommits_;
    QHash<int, QString> failingSources_;
    QHash<QString, std::chrono::milliseconds> snapshotDelays_;
    QHash<QString, QString> failingListeners_;  // path (empty: every path) -> code
};

}  // namespace quillory::cloud_native
