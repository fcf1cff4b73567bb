/*
 * Makes display and file-name labels for the homeroom class and converts the class to and from
 * stored fields. Reading goes through lenient readers: bad values fall back to class 1-1, and bad
 * optional fields stay unset. Writing puts in only the optionals that are set, plus a server
 * timestamp, so an unset field is left out of the map rather than written as null.
 */
#include "app/data/models/class_info.h"

#include "app/core/constants/app_config.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {
namespace {

// Unsafe characters are the control characters 0x00–0x1F and 0x7F, plus the listed path, wildcard
// and bracket characters.
bool isUnsafeInFileName(QChar c) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|[]");
    return c.unicode() <= 0x1F || c.unicode() == 0x7F || forbidden.contains(c);
}

}  // namespace

QString ClassInfo::label() const {
    if (isCustom()) {
        const QString name = customName.value_or(QString()).trimmed();
        return name.isEmpty() ? QStringLiteral("우리 반") : name;
    }
    return QStringLiteral("%1학년 %2반").arg(grade).arg(classNumber);
}

QString ClassInfo::fileTag() const {
    if (!isCustom())
        return QStringLiteral("%1학년%2반").arg(grade).arg(classNumber);
    QString tag = label();
    // Each unsafe character is replaced by "_", not removed. A class named "A/B" becomes "A_B",
    // and an unnamed custom class uses "우리 반".
    for (QChar& c : tag) {
        if (isUnsafeInFileName(c))
            c = u'_';
    }
    return tag.trimmed();
}

int ClassInfo::effectiveMaxPeriods() const {
    // The stored value, which may be unset, goes through AppConfig::clampPeriods, so callers get
    // its bounded count rather than the raw field.
    return AppConfig::clampPeriods(maxPeriods);
}

ClassInfo ClassInfo::fromFirestore(const QVariantMap& data) {
    ClassInfo info;
    info.grade = stored::lenientInteger(data, QStringLiteral("grade")).value_or(1);
    info.classNumber = stored::lenientInteger(data, QStringLiteral("classNumber")).value_or(1);
    info.year = stored::lenientInteger(data, QStringLiteral("year"));
    info.maxPeriods = stored::lenientInteger(data, QStringLiteral("maxPeriods"));
    const std::optional<QString> name = stored::lenientText(data, QStringLiteral("customName"));
    // A name of only spaces is not kept, so such a class is labelled "우리 반"; a kept name is stored
    // trimmed.
    if (name && !name->trimmed().isEmpty())
        info.customName = name->trimmed();
    info.customSubjects = stored::lenientTrimmedTexts(data, QStringLiteral("customSubjects"));
    info.customKnownMine = stored::lenientTrimmedTexts(data, QStringLiteral("customKnownMine"));
    return info;
}

QVariantMap ClassInfo::toFirestore() const {
    QVariantMap data{{QStringLiteral("grade"), grade},
                     {QStringLiteral("classNumber"), classNumber},
                     {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}};
    if (year)
        data.insert(QStringLiteral("year"), *year);
    if (maxPeriods)
        data.insert(QStringLiteral("maxPeriods"), *maxPeriods);
    if (customName)
        data.insert(QStringLiteral("customName"), *customName);
    // Converted through QVariant into a QVariantList of its strings, the list type the map holds.
    if (customSubjects)
        data.insert(QStringLiteral("customSubjects"), QVariant(*customSubjects).toList());
    if (customKnownMine)
        data.insert(QStringLiteral("customKnownMine"), QVariant(*customKnownMine).toList());
    return data;
}

}  // namespace quillory
