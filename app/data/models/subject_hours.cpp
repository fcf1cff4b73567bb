/*
 * Converts subject hours between the stored variant map and the typed map. parse keeps the entries
 * that stored::asInteger accepts, and toVariantMap writes every entry back as a plain int.
 */
#include "app/data/models/subject_hours.h"

#include "app/core/utils/stored_fields.h"

namespace quillory::subject_hours {

SubjectHours parse(const QVariant& value) {
    SubjectHours hours;
    if (value.typeId() != QMetaType::QVariantMap)
        return hours;
    const QVariantMap entries = value.toMap();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        // Non-numeric entries are dropped, which leaves the result smaller than the stored map;
        // the hours-target reader compares the two sizes to detect this.
        if (const auto number = stored::asInteger(entry.value()))
            hours.insert(entry.key(), *number);
    }
    return hours;
}

QVariantMap toVariantMap(const SubjectHours& hours) {
    QVariantMap map;
    for (auto entry = hours.cbegin(); entry != hours.cend(); ++entry)
        map.insert(entry.key(), entry.value());
    return map;
}

}  // namespace quillory::subject_hours
