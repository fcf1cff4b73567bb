#pragma once

#include "app/data/models/semester_task.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>

namespace quillory {

// The teacher's own end-of-term tasks (semesterTasks below the year document).
class SemesterTaskRepository {
public:
    SemesterTaskRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All tasks, oldest first.
    Stream<QList<SemesterTask>> watchAll() const;
    // Merges the task under its id, or the id built from its creation time.
    QCoro::Task<> save(SemesterTask task) const;
    // Updates the given fields; a null or invalid value removes its field.
    QCoro::Task<> updateFields(QString id, QVariantMap fields) const;
    QCoro::Task<> remove(QString id) const;

private:
    cloud::CollectionReference tasks() const;

    YearScope scope_;
};

}  // namespace quillory
