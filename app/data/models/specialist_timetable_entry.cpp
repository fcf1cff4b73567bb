/*
 * Converts a specialist timetable cell to and from its stored map. The id comes from weekday and
 * period only, so changing the class or subject does not change it.
 */
#include "app/data/models/specialist_timetable_entry.h"

#include "app/core/utils/record_ids.h"
#include "app/core/utils/stored_fields.h"

namespace quillory {

QString SpecialistTimetableEntry::makeId(int weekday, int period) {
    return numberPairId(weekday, period);
}

SpecialistTimetableEntry SpecialistTimetableEntry::fromFirestore(const QVariantMap& data) {
    // Passes 1 as the default for every number field. The braced initializer follows the field
    // declaration order: weekday, period, subject, grade, classNumber.
    const auto number = [&](const char* key) { return stored::integer(data, QLatin1String(key), 1); };
    return SpecialistTimetableEntry{number("weekday"), number("period"),
                                    stored::text(data, QStringLiteral("subject")), number("grade"),
                                    number("classNumber")};
}

QVariantMap SpecialistTimetableEntry::toFirestore() const {
    return {{QStringLiteral("weekday"), weekday},
            {QStringLiteral("period"), period},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("grade"), grade},
            {QStringLiteral("classNumber"), classNumber}};
}

}  // namespace quillory
