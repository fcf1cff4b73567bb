#include "app/data/models/anecdotal_record.h"
#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"
#include "platform/core/clock.h"

namespace quillory {

AnecdotalRecord AnecdotalRecord::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

AnecdotalRecord AnecdotalRecord::fromMap(const QString& id, const QVariantMap& data) {
    const QVariant kind = data.value(QStringLiteral("kind"));
    const auto date = stored::optionalDateTime(data, QStringLiteral("date"));
    return AnecdotalRecord{
        .id = id,
        .studentId = stored::text(data, QStringLiteral("studentId")),
        .date = date ? date->date() : Clock::current().today(),
        .content = stored::text(data, QStringLiteral("content")),
        .kind =
            AnecdotalRecordKind::fromId(stored::isText(kind) ? std::optional(kind.toString()) : std::nullopt),
        .createdAt = cloud::dateTimeField(data, QStringLiteral("createdAt")),
        .updatedAt = cloud::dateTimeField(data, QStringLiteral("updatedAt")),
    };
}

QVariantMap AnecdotalRecord::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("studentId"), studentId},
        {QStringLiteral("date"), timestampValue(localMidnight(date))},
        {QStringLiteral("content"), content},
        {QStringLiteral("kind"), kind.id()},
    };
    if (createdAt)
        map.insert(QStringLiteral("createdAt"), timestampValue(*createdAt));
    if (updatedAt)
        map.insert(QStringLiteral("updatedAt"), timestampValue(*updatedAt));
    return map;
}

AnecdotalRecord AnecdotalRecord::copyWith(const Changes& changes) const {
    AnecdotalRecord copy = *this;
    if (changes.content)
        copy.content = *changes.content;
    if (changes.createdAt)
        copy.createdAt = changes.createdAt;
    if (changes.date)
        copy.date = *changes.date;
    if (changes.kind)
        copy.kind = *changes.kind;
    if (changes.studentId)
        copy.studentId = *changes.studentId;
    if (changes.updatedAt)
        copy.updatedAt = changes.updatedAt;
    return copy;
}

}  // namespace quillory
