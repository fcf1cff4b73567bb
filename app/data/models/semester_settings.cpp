/*
 * Holds the semester dates of one school year and derives the vacations from them. Summer and
 * winter are computed on each call from the four semester dates, while extraVacations are stored
 * ranges; isVacation checks all of them, and fromMap and toFirestore convert the whole set.
 */
#include "app/data/models/semester_settings.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"
#include "platform/core/clock.h"

namespace quillory {

DateRange SemesterSettings::summerVacation() const {
    // Shifts the stored instants by one day without taking local days, so the bounds keep their
    // time of day.
    return DateRange{semester1End.addDays(1), semester2Start.addDays(-1), QStringLiteral("여름방학")};
}

DateRange SemesterSettings::winterVacation() const {
    const QDate end = localDay(semester2End);
    // Example: semester 2 ending 2025-12-31 (month 12) gives March 2026, so winter runs to
    // 2026-02-28; an end in February 2026 also gives March 2026.
    const int marchYear = end.month() > 2 ? end.year() + 1 : end.year();
    return DateRange{semester2End.addDays(1), localMidnight(QDate(marchYear, 3, 1)).addDays(-1),
                     QStringLiteral("겨울방학")};
}

bool SemesterSettings::isVacation(const QDateTime& date) const {
    if (summerVacation().contains(date) || winterVacation().contains(date))
        return true;
    for (const DateRange& vacation : extraVacations) {
        if (vacation.contains(date))
            return true;
    }
    return false;
}

SemesterSettings SemesterSettings::fromMap(const QVariantMap& data) {
    SemesterSettings settings;
    settings.academicYear =
        stored::integer(data, QStringLiteral("academicYear"), Clock::current().today().year());
    // Each missing or unreadable date becomes the epoch instant, so a partial document still
    // yields settings instead of failing.
    const auto dateOf = [&](const char* key) {
        return stored::lenientDateTime(data, QString::fromLatin1(key)).value_or(epochInstant());
    };
    settings.semester1Start = dateOf("semester1Start");
    settings.semester1End = dateOf("semester1End");
    settings.semester2Start = dateOf("semester2Start");
    settings.semester2End = dateOf("semester2End");
    // Entries that are not maps are skipped; the rest are kept.
    for (const QVariant& entry : stored::lenientList(data, QStringLiteral("extraVacations"))) {
        if (entry.typeId() == QMetaType::QVariantMap)
            settings.extraVacations.append(DateRange::fromMap(entry.toMap()));
    }
    return settings;
}

QVariantMap SemesterSettings::toFirestore() const {
    QVariantList vacations;
    for (const DateRange& vacation : extraVacations)
        vacations.append(vacation.toMap());
    return {{QStringLiteral("academicYear"), academicYear},
            {QStringLiteral("semester1Start"), stored::timestamp(semester1Start)},
            {QStringLiteral("semester1End"), stored::timestamp(semester1End)},
            {QStringLiteral("semester2Start"), stored::timestamp(semester2Start)},
            {QStringLiteral("semester2End"), stored::timestamp(semester2End)},
            {QStringLiteral("extraVacations"), vacations}};
}

}  // namespace quillory
