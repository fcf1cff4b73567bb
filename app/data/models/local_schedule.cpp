#include "app/data/models/local_schedule.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

std::optional<LocalSchedule> LocalSchedule::fromFirestore(const QString& id, const QVariantMap& data) {
    const auto date = stored::lenientDateTime(data, QStringLiteral("date"));
    if (!date)
        return std::nullopt;

    LocalSchedule schedule;
    schedule.id = id;
    schedule.title = stored::lenientText(data, QStringLiteral("title")).value_or(QString());
    schedule.date = *date;
    schedule.isAllDay = stored::lenientFlag(data, QStringLiteral("isAllDay")).value_or(true);
    schedule.startTime = stored::lenientDateTime(data, QStringLiteral("startTime"));
    schedule.endTime = stored::lenientDateTime(data, QStringLiteral("endTime"));
    for (const QVariant& grade : stored::lenientList(data, QStringLiteral("gradesApplied"))) {
        if (const auto number = stored::asNumber(grade))
            schedule.gradesApplied.append(int(*number));
    }
    schedule.memo = stored::lenientText(data, QStringLiteral("memo"));
    schedule.location = stored::lenientText(data, QStringLiteral("location"));
    schedule.colorHex = stored::lenientText(data, QStringLiteral("colorHex"));
    return schedule;
}

}  // namespace quillory
