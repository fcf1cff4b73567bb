/*
 * Names, reads and writes a holiday the teacher declares, whose document id encodes its day.
 * Reading keeps the document id apart from the fields, turns the stored instant into its local
 * day, and uses the epoch instant for missing times. Writing stores the day as local midnight.
 */
#include "app/data/models/custom_holiday.h"
#include "app/core/utils/local_days.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

QString CustomHoliday::buildId(const QDate& date) {
    // Month and day are zero-padded, so ids of four-digit years sort in date order.
    return QStringLiteral("holiday_") + date.toString(QStringLiteral("yyyyMMdd"));
}

CustomHoliday CustomHoliday::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

CustomHoliday CustomHoliday::fromMap(const QString& id, const QVariantMap& data) {
    return CustomHoliday{
        .id = id,
        .name = stored::text(data, QStringLiteral("name")),
        .date = localDay(stored::lenientDateTime(data, QStringLiteral("date")).value_or(epochInstant())),
        .createdAt = stored::lenientDateTime(data, QStringLiteral("createdAt")).value_or(epochInstant()),
    };
}

QVariantMap CustomHoliday::toFirestore() const {
    return {
        {QStringLiteral("name"), name},
        {QStringLiteral("date"), stored::timestamp(localMidnight(date))},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
    };
}

}  // namespace quillory
