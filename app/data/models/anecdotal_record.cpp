/*
 * Converts an anecdotal record between its stored map and the struct, and builds edited copies.
 * Reading uses strict readers for the pupil id, content and date, so a value of the wrong kind
 * fails the whole read with RecordTypeError. The kind and the two audit timestamps use lenient
 * readers and fall back quietly.
 */
#include "app/data/models/anecdotal_record.h"
#include "app/core/utils/local_days.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"
#include "platform/core/clock.h"

namespace quillory {

AnecdotalRecord AnecdotalRecord::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

AnecdotalRecord AnecdotalRecord::fromMap(const QString& id, const QVariantMap& data) {
    // A missing date becomes today from Clock::current(). Only the calendar day of a stored
    // timestamp is kept.
    const auto date = stored::optionalDateTime(data, QStringLiteral("date"));
    return AnecdotalRecord{
        .id = id,
        .studentId = stored::text(data, QStringLiteral("studentId")),
        .date = date ? date->date() : Clock::current().today(),
        .content = stored::text(data, QStringLiteral("content")),
        .kind = AnecdotalRecordKind::fromId(stored::lenientText(data, QStringLiteral("kind"))),
        .createdAt = stored::lenientDateTime(data, QStringLiteral("createdAt")),
        .updatedAt = stored::lenientDateTime(data, QStringLiteral("updatedAt")),
    };
}

QVariantMap AnecdotalRecord::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("studentId"), studentId},
        {QStringLiteral("date"), stored::timestamp(localMidnight(date))},
        {QStringLiteral("content"), content},
        {QStringLiteral("kind"), kind.id()},
    };
    // Unset timestamps are left out of the map rather than written as null.
    if (createdAt)
        map.insert(QStringLiteral("createdAt"), stored::timestamp(*createdAt));
    if (updatedAt)
        map.insert(QStringLiteral("updatedAt"), stored::timestamp(*updatedAt));
    return map;
}

AnecdotalRecord AnecdotalRecord::copyWith(const Changes& changes) const {
    // Only the fields set in changes are replaced, and the id is never touched. A change can set
    // createdAt or updatedAt but cannot clear them back to none.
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
