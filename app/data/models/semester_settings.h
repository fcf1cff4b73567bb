#pragma once

#include "app/data/models/date_range.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>

namespace quillory {

// The semester dates and extra vacations of one school year (semesterSettings/current).
// An unset date is the epoch instant.
struct SemesterSettings {
    int academicYear = 0;
    QDateTime semester1Start;
    QDateTime semester1End;
    QDateTime semester2Start;
    QDateTime semester2End;
    QList<DateRange> extraVacations;

    // From the day after semester 1 to the day before semester 2.
    DateRange summerVacation() const;
    // From the day after semester 2 to the last day of the February that follows it.
    DateRange winterVacation() const;
    bool isVacation(const QDateTime& date) const;

    // A missing academic year reads as the current calendar year.
    static SemesterSettings fromMap(const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SemesterSettings&, const SemesterSettings&) = default;
};

}  // namespace quillory
