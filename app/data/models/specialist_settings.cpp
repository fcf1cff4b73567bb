#include "app/data/models/specialist_settings.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

namespace {

std::optional<int> optionalInt(const QVariant& value) {
    const auto number = stored::asNumber(value);
    if (!number)
        return std::nullopt;
    return static_cast<int>(*number);
}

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
    const QVariant subjects = data.value(QStringLiteral("specialistSubjects"));
    if (subjects.typeId() == QMetaType::QVariantList) {
        for (const QVariant& subject : subjects.toList()) {
            if (stored::isText(subject))
                settings.specialistSubjects.append(subject.toString());
        }
    }
    settings.maxPeriods = optionalInt(data.value(QStringLiteral("maxPeriods")));
    settings.lastCustomClassNumber = optionalInt(data.value(QStringLiteral("lastCustomClassNumber")));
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
