/*
 * Names, reads and writes the log entry of one period. The id joins the date's day key with the
 * period. Writing moves the date to local midnight, so any time of the day stores the same date.
 * Reading is lenient: missing or bad fields fall back to the epoch instant, period 1, empty texts
 * and false flags.
 */
#include "app/data/models/class_log_entry.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

QString ClassLogEntry::buildId(const QDateTime& date, int period) {
    // A date whose day key is D, in period 3, gives "D_3"; the time of day does not change the id.
    return dayKey(date) + u'_' + QString::number(period);
}

ClassLogEntry ClassLogEntry::fromFirestore(const QVariantMap& data) {
    ClassLogEntry entry;
    entry.date = stored::lenientDateTime(data, QStringLiteral("date")).value_or(epochInstant());
    entry.period = stored::lenientInteger(data, QStringLiteral("period")).value_or(1);
    entry.subject = stored::lenientText(data, QStringLiteral("subject")).value_or(QString());
    entry.unit = stored::lenientText(data, QStringLiteral("unit")).value_or(QString());
    entry.activity = stored::lenientText(data, QStringLiteral("activity")).value_or(QString());
    entry.isSpecialistTime = stored::lenientFlag(data, QStringLiteral("isSpecialistTime")).value_or(false);
    entry.isCleared = stored::lenientFlag(data, QStringLiteral("isCleared")).value_or(false);
    return entry;
}

QVariantMap ClassLogEntry::toFirestore() const {
    // updatedAt is the server-timestamp sentinel, so the stored value is the server's time, not
    // the client's.
    return {{QStringLiteral("date"), stored::timestamp(localMidnight(date))},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("activity"), activity},
            {QStringLiteral("isSpecialistTime"), isSpecialistTime},
            {QStringLiteral("isCleared"), isCleared},
            {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
}

}  // namespace quillory
