/*
 * Converts a to-do item between its stored field map and the struct. Reading fills fields that are
 * missing with defaults. Writing leaves out unset completedAt and deadline, so those keys are
 * absent from the map rather than null.
 */
#include "app/data/models/todo_item.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"
#include "platform/core/clock.h"

namespace quillory {

TodoItem TodoItem::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

TodoItem TodoItem::fromMap(const QString& id, const QVariantMap& data) {
    // A stored item without createdAt gets the clock's current time, so two reads of the same
    // document can give different createdAt values.
    return TodoItem{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .isCompleted = stored::flag(data, QStringLiteral("isCompleted")),
        .createdAt =
            stored::optionalDateTime(data, QStringLiteral("createdAt")).value_or(Clock::current().now()),
        .completedAt = stored::optionalDateTime(data, QStringLiteral("completedAt")),
        .deadline = stored::optionalDateTime(data, QStringLiteral("deadline")),
    };
}

QVariantMap TodoItem::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("title"), title},
        {QStringLiteral("isCompleted"), isCompleted},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
    };
    if (completedAt)
        map.insert(QStringLiteral("completedAt"), stored::timestamp(*completedAt));
    if (deadline)
        map.insert(QStringLiteral("deadline"), stored::timestamp(*deadline));
    return map;
}

}  // namespace quillory
