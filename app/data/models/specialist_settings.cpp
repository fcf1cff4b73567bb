/*
 * Reads and writes the specialist teacher's settings. fromMap keeps only well-typed pieces: text
 * subjects, integer counts, and removed class names whose keys parse as integers. toFirestore
 * always writes the subjects and writes the counts when they are set. removedCustomClassNames is
 * not part of the map it builds.
 */
#include "app/data/models/specialist_settings.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

namespace {

// Anything other than a map reads as no names. Keys are class numbers stored as text, so "4" gives
// 4. Keys that are not numbers, values that are not text, and names that are blank after trimming
// are dropped.
QMap<int, QString> readRemovedNames(const QVariant& value) {
    QMap<int, QString> names;
    if (value.typeId() != QMetaType::QVariantMap)
        return names;
    const QVariantMap entries = value.toMap();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        bool isNumber = false;
        const int classNumber = entry.key().toInt(&isNumber);
        if (!isNumber || !stored::isText(entry.value()))
            continue;
        const QString name = entry.value().toString().trimmed();
        if (!name.isEmpty())
            names.insert(classNumber, name);
    }
    return names;
}

}  // namespace

SpecialistSettings SpecialistSettings::fromMap(const QVariantMap& data) {
    SpecialistSettings settings;
    // List items that are not text are skipped rather than converted.
    for (const QVariant& subject : stored::lenientList(data, QStringLiteral("specialistSubjects"))) {
        if (stored::isText(subject))
            settings.specialistSubjects.append(subject.toString());
    }
    settings.maxPeriods = stored::lenientInteger(data, QStringLiteral("maxPeriods"));
    settings.lastCustomClassNumber = stored::lenientInteger(data, QStringLiteral("lastCustomClassNumber"));
    settings.removedCustomClassNames =
        readRemovedNames(data.value(QStringLiteral("removedCustomClassNames")));
    return settings;
}

QVariantMap SpecialistSettings::toFirestore() const {
    QVariantMap map{{QStringLiteral("specialistSubjects"), stored::textList(specialistSubjects)}};
    if (maxPeriods)
        map.insert(QStringLiteral("maxPeriods"), *maxPeriods);
    if (lastCustomClassNumber)
        map.insert(QStringLiteral("lastCustomClassNumber"), *lastCustomClassNumber);
    return map;
}

}  // namespace quillory
