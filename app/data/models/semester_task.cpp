/*
 * Converts semester tasks between their documents and the struct; the document id is passed
 * separately and never stored, and optional fields are written only when set.
 */
#include "app/data/models/semester_task.h"
#include "app/core/utils/local_days.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

QString SemesterTask::buildId(const QDateTime& createdAt) {
    // Example: a task created at 1700000000000 ms since the epoch gets "task_1700000000000".
    return QStringLiteral("task_%1").arg(createdAt.toMSecsSinceEpoch());
}

SemesterTask SemesterTask::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

SemesterTask SemesterTask::fromMap(const QString& id, const QVariantMap& data) {
    // isCompleted and completedAt are read independently, so a completed task may have no
    // completion time; a missing createdAt reads as the epoch instant.
    return SemesterTask{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .memo = stored::optionalText(data, QStringLiteral("memo")),
        .deadline = stored::lenientDateTime(data, QStringLiteral("deadline")),
        .isCompleted = stored::flag(data, QStringLiteral("isCompleted")),
        .completedAt = stored::lenientDateTime(data, QStringLiteral("completedAt")),
        .category = stored::optionalText(data, QStringLiteral("category")),
        .createdAt = stored::lenientDateTime(data, QStringLiteral("createdAt")).value_or(epochInstant()),
    };
}

QVariantMap SemesterTask::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("title"), title},
        {QStringLiteral("isCompleted"), isCompleted},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
    };
    if (memo)
        map.insert(QStringLiteral("memo"), *memo);
    if (deadline)
        map.insert(QStringLiteral("deadline"), stored::timestamp(*deadline));
    if (completedAt)
        map.insert(QStringLiteral("completedAt"), stored::timestamp(*completedAt));
    if (category)
        map.insert(QStringLiteral("category"), *category);
    return map;
}

// Only the id changes, so a copy can be saved as a new document with the same contents.
SemesterTask SemesterTask::copyWith(const QString& newId) const {
    SemesterTask copy = *this;
    copy.id = newId;
    return copy;
}

}  // namespace quillory
