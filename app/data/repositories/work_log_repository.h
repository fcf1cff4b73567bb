#pragma once

#include "app/data/models/work_log_entry.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// Work-log entries (workLogs below the year document).
class WorkLogRepository {
public:
    static constexpr int recentCount = 10;

    WorkLogRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All entries, newest first.
    Stream<QList<WorkLogEntry>> watchAll() const;
    // The ten newest entries.
    Stream<QList<WorkLogEntry>> watchRecent() const;
    // Stores the entry under a new id (its own id is ignored) and returns that id.
    QCoro::Task<QString> add(WorkLogEntry entry) const;
    // Stamps updatedAt; a deadline the entry no longer has is removed.
    QCoro::Task<> update(WorkLogEntry entry) const;
    QCoro::Task<> toggleCompleted(QString id, bool done) const;
    QCoro::Task<> remove(QString id) const;

private:
    cloud::CollectionReference entries() const;

    YearScope scope_;
};

}  // namespace quillory
