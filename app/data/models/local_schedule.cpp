#include "app/data/models/local_schedule.h"

#include "app/core/utils/stored_values.h"
#include "platform/cloud/values.h"

namespace quillory {
namespace {

std::optional<int> gradeOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return int(value.toLongLong());
        case QMetaType::Double:
            return int(value.toDouble());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<LocalSchedule> LocalSchedule::fromFirestore(const QString& id, const QVariantMap& data) {
    const auto date = cloud::dateTimeField(data, QStringLiteral("date"));
    if (!date)
        return std::nullopt;

    LocalSchedule schedule;
    schedule.id = id;
    schedule.title = cloud::stringField(data, QStringLiteral("title"));
    schedule.date = *date;
    schedule.isAllDay = cloud::boolField(data, QStringLiteral("isAllDay"), true);
    schedule.startTime = cloud::dateTimeField(data, QStringLiteral("startTime"));
    schedule.endTime = cloud::dateTimeField(data, QStringLiteral("endTime"));
    for (const QVariant& grade : cloud::listField(data, QStringLiteral("gradesApplied"))) {
        if (const auto number = gradeOf(grade))
            schedule.gradesApplied.append(*number);
    }
    schedule.memo = optionalString(data, QStringLiteral("memo"));
    schedule.location = optionalString(data, QStringLiteral("location"));
    schedule.colorHex = optionalString(data, QStringLiteral("colorHex"));
    return schedule;
}

}  // namespace quillory
