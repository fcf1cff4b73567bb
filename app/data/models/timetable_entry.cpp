/*
 * Converts a homeroom timetable cell to and from its stored map and makes edited copies of it. The
 * id comes from weekday and period through numberPairId. isSpecialist is always written, while
 * room, grade and class number are written only when set.
 */
#include "app/data/models/timetable_entry.h"

#include "app/core/utils/record_ids.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"

namespace quillory {

QString TimetableEntry::buildId(int weekday, int period) {
    return numberPairId(weekday, period);
}

TimetableEntry TimetableEntry::fromFirestore(const QVariantMap& data) {
    TimetableEntry entry;
    entry.weekday = stored::integer(data, QStringLiteral("weekday"), 1);
    entry.period = stored::integer(data, QStringLiteral("period"), 1);
    entry.subject = stored::text(data, QStringLiteral("subject"));
    entry.room = stored::lenientText(data, QStringLiteral("room"));
    // A missing grade or class number stays nullopt rather than defaulting to 1.
    entry.grade = stored::lenientInteger(data, QStringLiteral("grade"));
    entry.classNumber = stored::lenientInteger(data, QStringLiteral("classNumber"));
    entry.isSpecialist = stored::flag(data, QStringLiteral("isSpecialist"));
    return entry;
}

QVariantMap TimetableEntry::toFirestore() const {
    QVariantMap data{{QStringLiteral("weekday"), weekday},
                     {QStringLiteral("period"), period},
                     {QStringLiteral("subject"), subject},
                     {QStringLiteral("isSpecialist"), isSpecialist}};
    if (room)
        data.insert(QStringLiteral("room"), *room);
    if (grade)
        data.insert(QStringLiteral("grade"), *grade);
    if (classNumber)
        data.insert(QStringLiteral("classNumber"), *classNumber);
    return data;
}

// Each field that is set in Changes replaces the copy's field, and each unset one keeps the
// current value. Because optional fields are copied only when set, copyWith cannot reset room,
// grade or class number to none.
TimetableEntry TimetableEntry::copyWith(const Changes& changes) const {
    TimetableEntry copy = *this;
    if (changes.weekday)
        copy.weekday = *changes.weekday;
    if (changes.period)
        copy.period = *changes.period;
    if (changes.subject)
        copy.subject = *changes.subject;
    // The optional itself is assigned, and it is already known to hold a value here.
    if (changes.room)
        copy.room = changes.room;
    if (changes.grade)
        copy.grade = changes.grade;
    if (changes.classNumber)
        copy.classNumber = changes.classNumber;
    if (changes.isSpecialist)
        copy.isSpecialist = *changes.isSpecialist;
    return copy;
}

}  // namespace quillory
