/*
 * Reads a teacher's schedule document tolerantly and writes it back. fromFirestore takes the
 * document id separately because it is not a stored field, and toFirestore writes every field
 * except the id.
 */
#include "app/data/models/local_schedule.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

std::optional<LocalSchedule> LocalSchedule::fromFirestore(const QString& id, const QVariantMap& data) {
    // The date is the one required field: without it the whole schedule is dropped rather than
    // placed on a default day.
    const auto date = stored::lenientDateTime(data, QStringLiteral("date"));
    if (!date)
        return std::nullopt;

    LocalSchedule schedule;
    schedule.id = id;
    schedule.title = stored::lenientText(data, QStringLiteral("title")).value_or(QString());
    schedule.date = *date;
    // A missing or unreadable flag means all-day, matching the struct's default.
    schedule.isAllDay = stored::lenientFlag(data, QStringLiteral("isAllDay")).value_or(true);
    schedule.startTime = stored::lenientDateTime(data, QStringLiteral("startTime"));
    schedule.endTime = stored::lenientDateTime(data, QStringLiteral("endTime"));
    // Entries that asInteger rejects are skipped one by one, keeping the rest of the list.
    for (const QVariant& grade : stored::lenientList(data, QStringLiteral("gradesApplied"))) {
        if (const auto number = stored::asInteger(grade))
            schedule.gradesApplied.append(*number);
    }
    schedule.memo = stored::lenientText(data, QStringLiteral("memo"));
    schedule.location = stored::lenientText(data, QStringLiteral("location"));
    schedule.colorHex = stored::lenientText(data, QStringLiteral("colorHex"));
    return schedule;
}

QVariantMap LocalSchedule::toFirestore() const {
    QVariantList grades;
    for (const int grade : gradesApplied)
        grades.append(grade);
    QVariantMap data{
        {QStringLiteral("title"), title},
        {QStringLiteral("date"), stored::timestamp(date)},
        {QStringLiteral("isAllDay"), isAllDay},
        {QStringLiteral("gradesApplied"), grades},
    };
    if (startTime)
        data.insert(QStringLiteral("startTime"), stored::timestamp(*startTime));
    if (endTime)
        data.insert(QStringLiteral("endTime"), stored::timestamp(*endTime));
    // The three optional texts share one loop; each key is written only when its value is set, so
    // an unset memo is absent rather than null.
    for (const auto& [field, text] :
         {std::pair{QStringLiteral("memo"), memo}, std::pair{QStringLiteral("location"), location},
          std::pair{QStringLiteral("colorHex"), colorHex}}) {
        if (text)
            data.insert(field, *text);
    }
    return data;
}

}  // namespace quillory
