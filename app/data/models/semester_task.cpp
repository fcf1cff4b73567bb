#include "app/data/models/semester_task.h"
#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

QString SemesterTask::buildId(const QDateTime& createdAt) {
    return QStringLiteral("task_%1").arg(createdAt.toMSecsSinceEpoch());
}

SemesterTask SemesterTask::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

SemesterTask SemesterTask::fromMap(const QString& id, const QVariantMap& data) {
    return SemesterTask{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .memo = stored::optionalText(data, QStringLiteral("memo")),
        .deadline = cloud::dateTimeField(data, QStringLiteral("deadline")),
        .isCompleted = stored::flag(data, QStringLiteral("isCompleted")),
        .completedAt = cloud::dateTimeField(data, QStringLiteral("completedAt")),
        .category = stored::optionalText(data, QStringLiteral("category")),
        .createdAt = cloud::dateTimeField(data, QStringLiteral("createdAt")).value_or(epochInstant()),
    };
}

QVariantMap SemesterTask::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("title"), title},
        {QStringLiteral("isCompleted"), isCompleted},
        {QStringLiteral("createdAt"), timestampValue(createdAt)},
    };
    if (memo)
        map.insert(QStringLiteral("memo"), *memo);
    if (deadline)
        map.insert(QStringLiteral("deadline"), timestampValue(*deadline));
    if (completedAt)
        map.insert(QStringLiteral("completedAt"), timestampValue(*completedAt));
    if (category)
        map.insert(QStringLiteral("category"), *category);
    return map;
}

SemesterTask SemesterTask::copyWith(const QString& newId) const {
    SemesterTask copy = *this;
    copy.id = newId;
    return copy;
}

}  // namespace quillory
