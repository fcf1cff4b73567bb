#pragma once

#include <QString>
#include <QVariantMap>

namespace quillory {

// One cell of the specialist teacher's timetable: which class is taught in that period.
struct SpecialistTimetableEntry {
    int weekday = 1;
    int period = 1;
    QString subject;
    int grade = 1;  // 99 for a user-named class
    int classNumber = 1;

    static QString makeId(int weekday, int period);
    QString id() const { return makeId(weekday, period); }

    static SpecialistTimetableEntry fromFirestore(const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SpecialistTimetableEntry&, const SpecialistTimetableEntry&) = default;
};

}  // namespace quillory
