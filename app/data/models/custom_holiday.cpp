#include "app/data/models/custom_holiday.h"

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
        .date = stored::asDate(data.value(QStringLiteral("date"))).value_or(stored::epochDate()),
        .createdAt =
            stored::asDateTime(data.value(QStringLiteral("createdAt"))).value_or(stored::epochDateTime()),
    };
}

QVariantMap CustomHoliday::toFirestore() const {
    return {
        {QStringLiteral("name"), name},
        {QStringLiteral("date"), stored::midnight(date)},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
    };
}

}  // namespace quillory
