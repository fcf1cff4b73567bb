/*
 * Stores the teacher's tasks under semesterTasks of the year document. watchAll orders by
 * createdAt and drops unreadable documents through recordsOf. save merges by id, and updateFields
 * sends a partial update in which absent values become deletions.
 */
#include "app/data/repositories/semester_task_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"

namespace quillory {

SemesterTaskRepository::SemesterTaskRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                               int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SemesterTaskRepository")) {}

cloud::CollectionReference SemesterTaskRepository::tasks() const {
    return scope_.yearDoc().collection(QStringLiteral("semesterTasks"));
}

Stream<QList<SemesterTask>> SemesterTaskRepository::watchAll() const {
    return tasks().orderBy(QStringLiteral("createdAt")).snapshots().map(recordsOf<SemesterTask>);
}

QCoro::Task<> SemesterTaskRepository::save(SemesterTask task) const {
    // A task without an id is stored under a name built from its creation time.
    const QString id = task.id.isEmpty() ? SemesterTask::buildId(task.createdAt) : task.id;
    const cloud::DocumentReference document = tasks().doc(id);
    const QVariantMap data = task.toFirestore();
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> SemesterTaskRepository::updateFields(QString id, QVariantMap fields) const {
    const cloud::DocumentReference document = tasks().doc(id);
    // Values that stored::isAbsent reports are swapped for delete markers in place, so a caller
    // clears a field by passing a null or invalid QVariant.
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        if (stored::isAbsent(field.value()))
            field.value() = cloud::FieldValue::delete_();
    }
    auto write = document.update(fields);
    co_await write;
}

QCoro::Task<> SemesterTaskRepository::remove(QString id) const {
    const cloud::DocumentReference document = tasks().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
