/*
 * Reads and writes the teacher's school settings. The school map is stored with the short keys
 * NeisSchool::toJson writes, so fromJson first renames them back to the NEIS row keys that
 * NeisSchool::fromJson expects. defaults builds a new user's settings from the clock, and copyWith
 * merges optional changes.
 */
#include "app/data/models/school_settings.h"

#include "app/core/utils/stored_fields.h"
#include "platform/core/clock.h"

namespace quillory {
namespace {

// The stored school map uses short keys; NeisSchool::fromJson reads the NEIS row keys.
QVariantMap remapSchoolKeys(const QVariantMap& stored) {
    // Keys missing from the stored map are not added to the row, so NeisSchool::fromJson sees them
    // as missing: a stored map without address gives a row without ORG_RDNMA.
    static const std::pair<const char*, const char*> keys[] = {
        {"officeCode", "ATPT_OFCDC_SC_CODE"}, {"officeName", "ATPT_OFCDC_SC_NM"},
        {"schoolCode", "SD_SCHUL_CODE"},      {"schoolName", "SCHUL_NM"},
        {"schoolKind", "SCHUL_KND_SC_NM"},    {"address", "ORG_RDNMA"}};
    QVariantMap row;
    for (const auto& [storedKey, rowKey] : keys) {
        const QString key = QString::fromLatin1(storedKey);
        if (stored.contains(key))
            row.insert(QString::fromLatin1(rowKey), stored.value(key));
    }
    return row;
}

}  // namespace

// The fallback for a missing year is the plain calendar year, unlike defaults, which moves January
// and February back a year.
SchoolSettings SchoolSettings::fromJson(const QVariantMap& data) {
    SchoolSettings settings;
    settings.schoolYear =
        stored::integer(data, QStringLiteral("schoolYear"), Clock::current().today().year());
    const QString schoolKey = QStringLiteral("school");
    if (!stored::isAbsent(data.value(schoolKey)))
        settings.school = NeisSchool::fromJson(remapSchoolKeys(stored::map(data, schoolKey)));
    settings.teacherMode = teacherModeFromJson(stored::optionalText(data, QStringLiteral("teacherMode")));
    return settings;
}

SchoolSettings SchoolSettings::defaults() {
    const QDate today = Clock::current().today();
    // Example: on 15 February 2025 the school year is 2024, on 1 March 2025 it is 2025, because
    // months 1 and 2 still belong to the previous year.
    return SchoolSettings{today.month() <= 2 ? today.year() - 1 : today.year(), std::nullopt,
                          TeacherMode::homeroom};
}

QVariantMap SchoolSettings::toJson() const {
    return {{QStringLiteral("schoolYear"), schoolYear},
            {QStringLiteral("school"), school ? QVariant(school->toJson()) : QVariant()},
            {QStringLiteral("teacherMode"), teacherModeName(teacherMode)}};
}

SchoolSettings SchoolSettings::copyWith(const Changes& changes) const {
    SchoolSettings copy = *this;
    if (changes.school)
        copy.school = changes.school;
    if (changes.schoolYear)
        copy.schoolYear = *changes.schoolYear;
    if (changes.teacherMode)
        copy.teacherMode = *changes.teacherMode;
    return copy;
}

}  // namespace quillory
