#include "app/data/models/specialist_class_log_entry.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_values.h"
#include "platform/cloud/values.h"
#include "platform/core/clock.h"

namespace quillory {

QString SpecialistClassLogEntry::makeId(const QDateTime& date, int period, int grade, int classNumber) {
    return QStringLiteral("%1_%2_%3_%4").arg(dayKey(date)).arg(period).arg(grade).arg(classNumber);
}

SpecialistClassLogEntry SpecialistClassLogEntry::fromFirestore(const QString& id, const QVariantMap& data) {
    SpecialistClassLogEntry entry;
    entry.id = id;
    entry.date = cloud::dateTimeField(data, QStringLiteral("date")).value_or(epochInstant());
    entry.period = optionalInt(data, QStringLiteral("period")).value_or(1);
    entry.subject = optionalString(data, QStringLiteral("subject")).value_or(QString());
    entry.grade = optionalInt(data, QStringLiteral("grade")).value_or(1);
    entry.classNumber = optionalInt(data, QStringLiteral("classNumber")).value_or(1);
    entry.unit = optionalString(data, QStringLiteral("unit")).value_or(QString());
    entry.content = optionalString(data, QStringLiteral("content")).value_or(QString());
    entry.updatedAt =
        cloud::dateTimeField(data, QStringLiteral("updatedAt")).value_or(Clock::current().now());
    return entry;
}

QVariantMap SpecialistClassLogEntry::toFirestore() const {
    return {{QStringLiteral("date"), timestampValue(date)},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("grade"), grade},
            {QStringLiteral("classNumber"), classNumber},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("content"), content},
            {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
}

}  // namespace quillory
