#include "app/data/models/specialist_timetable_entry.h"

#include "app/core/utils/record_ids.h"
#include "app/core/utils/stored_fields.h"

namespace quillory {

QString SpecialistTimetableEntry::makeId(int weekday, int period) {
    return numberPairId(weekday, period);
}

SpecialistTimetableEntry SpecialistTimetableEntry::fromFirestore(const QVariantMap& data) {
    return SpecialistTimetableEntry{stored::lenientInteger(data, QStringLiteral("weekday")).value_or(1),
                                    stored::lenientInteger(data, QStringLiteral("period")).value_or(1),
                                    stored::lenientText(data, QStringLiteral("subject")).value_or(QString()),
                                    stored::lenientInteger(data, QStringLiteral("grade")).value_or(1),
                                    stored::lenientInteger(data, QStringLiteral("classNumber")).value_or(1)};
}

QVariantMap SpecialistTimetableEntry::toFirestore() const {
    return {{QStringLiteral("weekday"), weekday},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("grade"), grade},
            {QStringLiteral("classNumber"), classNumber}};
}

}  // namespace quillory
