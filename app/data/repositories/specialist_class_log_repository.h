#pragma once

#include "app/data/models/specialist_class_log_entry.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// The specialist teacher's class log: users/{uid}/years/{year}/specialistClassLogs, for every account.
class SpecialistClassLogRepository {
public:
    SpecialistClassLogRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // From monday's midnight to 23:59:59 of the Friday after it, both included.
    Stream<QList<SpecialistClassLogEntry>> watchWeek(const QDateTime& monday) const;
    Stream<QList<SpecialistClassLogEntry>> watchSemesterRange(const QDateTime& start,
                                                              const QDateTime& end) const;
    QCoro::Task<> save(SpecialistClassLogEntry entry) const;
    QCoro::Task<> remove(QString id) const;
    // Deletes `oldId` and writes `entry` in one batch: either both happen or neither, so a period never
    // holds the record under both classes.
    QCoro::Task<> move(QString oldId, SpecialistClassLogEntry entry) const;

private:
    cloud::CollectionReference collection() const;

    YearScope scope_;
};

}  // namespace quillory
