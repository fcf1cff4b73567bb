/*
 * A range of whole local days, with its conversion to and from stored fields; the label is written
 * only when set.
 */
#include "app/data/models/date_range.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

bool DateRange::contains(const QDateTime& date) const {
    // Local days are compared, not instants. An end at 09:00 still includes an event at 23:00 that
    // day, and a start late in the evening still includes that day's morning.
    const QDate day = localDay(date);
    return day >= localDay(startDate) && day <= localDay(endDate);
}

DateRange DateRange::fromMap(const QVariantMap& data) {
    return DateRange{stored::lenientDateTime(data, QStringLiteral("startDate")).value_or(epochInstant()),
                     stored::lenientDateTime(data, QStringLiteral("endDate")).value_or(epochInstant()),
                     stored::lenientText(data, QStringLiteral("label"))};
}

QVariantMap DateRange::toMap() const {
    QVariantMap data{{QStringLiteral("startDate"), stored::timestamp(startDate)},
                     {QStringLiteral("endDate"), stored::timestamp(endDate)}};
    if (label)
        data.insert(QStringLiteral("label"), *label);
    return data;
}

}  // namespace quillory
