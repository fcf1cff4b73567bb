#include "app/data/models/date_range.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"
#include "platform/cloud/values.h"

namespace quillory {

bool DateRange::contains(const QDateTime& date) const {
    const QDate day = localDay(date);
    return day >= localDay(startDate) && day <= localDay(endDate);
}

DateRange DateRange::fromMap(const QVariantMap& data) {
    return DateRange{cloud::dateTimeField(data, QStringLiteral("startDate")).value_or(epochInstant()),
                     cloud::dateTimeField(data, QStringLiteral("endDate")).value_or(epochInstant()),
                     optionalString(data, QStringLiteral("label"))};
}

QVariantMap DateRange::toMap() const {
    QVariantMap data{{QStringLiteral("startDate"), timestampValue(startDate)},
                     {QStringLiteral("endDate"), timestampValue(endDate)}};
    if (label)
        data.insert(QStringLiteral("label"), *label);
    return data;
}

}  // namespace quillory
