#include "app/data/models/custom_holiday.h"
#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

QString CustomHoliday::buildId(const QDate& date) {
    return QStringLiteral("holiday_") + date.toString(QStringLiteral("yyyyMMdd"));
}

CustomHoliday CustomHoliday::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

CustomHoliday CustomHoliday::fromMap(const QString& id, const QVariantMap& data) {
    return CustomHoliday{
        .id = id,
        .name = stored::text(data, QStringLiteral("name")),
        .date = localDay(cloud::dateTimeField(data, QStringLiteral("date")).value_or(epochInstant())),
        .createdAt = cloud::dateTimeField(data, QStringLiteral("createdAt")).value_or(epochInstant()),
    };
}

QVariantMap CustomHoliday::toFirestore() const {
    return {
        {QStringLiteral("name"), name},
        {QStringLiteral("date"), timestampValue(localMidnight(date))},
        {QStringLiteral("createdAt"), timestampValue(createdAt)},
    };
}

}  // namespace quillory
