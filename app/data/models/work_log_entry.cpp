/*
 * Converts work-log entries between stored maps and the struct, builds edited copies, and judges
 * urgency from the deadline against the device clock. Reading defaults a missing createdAt to now.
 * Writing omits an unset updatedAt or deadline.
 */
#include "app/data/models/work_log_entry.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"
#include "platform/core/clock.h"

namespace quillory {

WorkLogEntry WorkLogEntry::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

WorkLogEntry WorkLogEntry::fromMap(const QString& id, const QVariantMap& data) {
    return WorkLogEntry{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .content = stored::text(data, QStringLiteral("content")),
        .createdAt =
            stored::optionalDateTime(data, QStringLiteral("createdAt")).value_or(Clock::current().now()),
        .updatedAt = stored::optionalDateTime(data, QStringLiteral("updatedAt")),
        .deadline = stored::optionalDateTime(data, QStringLiteral("deadline")),
        .isCompleted = stored::flag(data, QStringLiteral("isCompleted")),
        .category = stored::text(data, QStringLiteral("category")),
    };
}

QVariantMap WorkLogEntry::toFirestore() const {
    QVariantMap map{
        {QStringLiteral("title"), title},
        {QStringLiteral("content"), content},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
        {QStringLiteral("isCompleted"), isCompleted},
        {QStringLiteral("category"), category},
    };
    if (updatedAt)
        map.insert(QStringLiteral("updatedAt"), stored::timestamp(*updatedAt));
    if (deadline)
        map.insert(QStringLiteral("deadline"), stored::timestamp(*deadline));
    return map;
}

// The copy's updatedAt is always replaced. clearDeadline is checked last, so it wins even when the
// same Changes also carries a deadline.
WorkLogEntry WorkLogEntry::copyWith(const QDateTime& newUpdatedAt, const Changes& changes) const {
    WorkLogEntry copy = *this;
    copy.updatedAt = newUpdatedAt;
    if (changes.title)
        copy.title = *changes.title;
    if (changes.content)
        copy.content = *changes.content;
    if (changes.deadline)
        copy.deadline = changes.deadline;
    if (changes.isCompleted)
        copy.isCompleted = *changes.isCompleted;
    if (changes.category)
        copy.category = *changes.category;
    if (changes.clearDeadline)
        copy.deadline.reset();
    return copy;
}

bool WorkLogEntry::isUrgent() const {
    if (!deadline || isCompleted)
        return false;
    // Deadlines are stored at local midnight: one due today has passed its hour already and still counts.
    constexpr qint64 msecsPerHour = 3'600'000;
    const QDateTime now = Clock::current().now();
    const QDateTime startOfToday = now.date().startOfDay();
    // Integer division truncates toward zero. With now Monday 10:00, a deadline Thursday 00:00 is
    // 62 hours away and urgent, and Friday 00:00 is 86 hours and not. Today's 00:00 gives -10
    // hours and still counts; yesterday's midnight fails the startOfToday test.
    const qint64 wholeHours = now.msecsTo(*deadline) / msecsPerHour;
    return *deadline >= startOfToday && wholeHours <= 72;
}

}  // namespace quillory
