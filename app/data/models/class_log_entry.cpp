#include "app/data/models/class_log_entry.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"
#include "platform/cloud/values.h"

namespace quillory {

QString ClassLogEntry::buildId(const QDateTime& date, int period) {
    return dayKey(date) + u'_' + QString::number(period);
}

ClassLogEntry ClassLogEntry::fromFirestore(const QVariantMap& data) {
    ClassLogEntry entry;
    entry.date = cloud::dateTimeField(data, QStringLiteral("date")).value_or(epochInstant());
    entry.period = optionalInt(data, QStringLiteral("period")).value_or(1);
    entry.subject = optionalString(data, QStringLiteral("subject")).value_or(QString());
    entry.unit = optionalString(data, QStringLiteral("unit")).value_or(QString());
    entry.activity = optionalString(data, QStringLiteral("activity")).value_or(QString());
    entry.isSpecialistTime = cloud::boolField(data, QStringLiteral("isSpecialistTime"), false);
    entry.isCleared = cloud::boolField(data, QStringLiteral("isCleared"), false);
    return entry;
}

QVariantMap ClassLogEntry::toFirestore() const {
    return {{QStringLiteral("date"), timestampValue(localMidnight(date))},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("activity"), activity},
            {QStringLiteral("isSpecialistTime"), isSpecialistTime},
            {QStringLiteral("isCleared"), isCleared},
            {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
}

}  // namespace quillory
