/*
 * Builds a log entry's id and converts the entry to and from its stored map. Reading is lenient: a
 * field that is missing or cannot be read takes a default instead of failing. Writing always sends
 * every field, with updatedAt left to the server.
 */
#include "app/data/models/specialist_class_log_entry.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"
#include "platform/core/clock.h"

namespace quillory {

// dayKey supplies the day part, so period 3 of grade 5, class 2 gives "<day>_3_5_2".
QString SpecialistClassLogEntry::makeId(const QDateTime& date, int period, int grade, int classNumber) {
    return QStringLiteral("%1_%2_%3_%4").arg(dayKey(date)).arg(period).arg(grade).arg(classNumber);
}

SpecialistClassLogEntry SpecialistClassLogEntry::fromFirestore(const QString& id, const QVariantMap& data) {
    SpecialistClassLogEntry entry;
    entry.id = id;
    entry.date = stored::lenientDateTime(data, QStringLiteral("date")).value_or(epochInstant());
    // A missing period, grade or class number falls back to 1, matching the struct's defaults.
    entry.period = stored::lenientInteger(data, QStringLiteral("period")).value_or(1);
    entry.subject = stored::lenientText(data, QStringLiteral("subject")).value_or(QString());
    entry.grade = stored::lenientInteger(data, QStringLiteral("grade")).value_or(1);
    entry.classNumber = stored::lenientInteger(data, QStringLiteral("classNumber")).value_or(1);
    entry.unit = stored::lenientText(data, QStringLiteral("unit")).value_or(QString());
    entry.content = stored::lenientText(data, QStringLiteral("content")).value_or(QString());
    // This fallback reads the clock, so two reads of the same document without updatedAt can give
    // different values.
    entry.updatedAt =
        stored::lenientDateTime(data, QStringLiteral("updatedAt")).value_or(Clock::current().now());
    return entry;
}

// date goes through stored::timestamp, while updatedAt asks the server for its own time, so the
// local updatedAt value is never written.
QVariantMap SpecialistClassLogEntry::toFirestore() const {
    return {{QStringLiteral("date"), stored::timestamp(date)},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("grade"), grade},
            {QStringLiteral("classNumber"), classNumber},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("content"), content},
            {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
}

}  // namespace quillory
