/*
 * Builds small records for the class log tests; each builder fills only the fields the tests
 * compare and leaves the rest default-constructed. Every day passes through midnight(), so
 * records, events and semester bounds made for the same day carry the same time. Ids come from the
 * same inputs as the record itself: the title for events, makeId for specialist records and
 * classes. As a result, a record built twice for one slot gets one id.
 */
#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/school_event.h"
#include "app/data/models/semester_settings.h"
#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_class_log_entry.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/models/timetable_entry.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>

#include <optional>

namespace quillory::test {

// Small records for the class log's tables of cases.

inline QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

inline SchoolEvent schoolEvent(const QString& title, const QDate& first,
                               std::optional<QDate> last = std::nullopt) {
    SchoolEvent event;
    // The title doubles as the id. Tests that save an event through a repository clear it first.
    event.id = title;
    event.title = title;
    event.date = first;
    event.endDate = last;
    return event;
}

// A one-day event of some periods: (period, subject) with an empty subject for "the timetable's".
inline SchoolEvent periodEvent(const QString& title, const QDate& day,
                               const QList<QPair<int, QString>>& periods) {
    SchoolEvent event = schoolEvent(title, day);
    event.scope = QStringLiteral("periods");
    for (const auto& [period, subject] : periods) {
        EventPeriodDetail detail;
        detail.period = period;
        detail.subject = subject;
        event.periodDetails.append(detail);
    }
    return event;
}

inline ClassLogEntry logEntry(const QDate& day, int period, const QString& subject, bool specialist = false) {
    ClassLogEntry entry;
    entry.date = midnight(day);
    entry.period = period;
    entry.subject = subject;
    entry.isSpecialistTime = specialist;
    return entry;
}

// A cleared record has an empty subject with isCleared set. The adjuster test expects its period
// to be left out of the eligible cells.
inline ClassLogEntry clearedEntry(const QDate& day, int period) {
    ClassLogEntry entry = logEntry(day, period, {});
    entry.isCleared = true;
    return entry;
}

// Weekday 1..5 runs Monday to Friday as the tests use it. specialist marks a period taught by a
// specialist teacher, which the adjuster test expects never to be proposed.
inline TimetableEntry timetableCell(int weekday, int period, const QString& subject,
                                    bool specialist = false) {
    return TimetableEntry{
        .weekday = weekday, .period = period, .subject = subject, .isSpecialist = specialist};
}

// Every weekday's periods 1..n filled with one subject.
inline QList<TimetableEntry> uniformTimetable(const QString& subject, int periods) {
    QList<TimetableEntry> cells;
    for (int weekday = 1; weekday <= 5; ++weekday)
        for (int period = 1; period <= periods; ++period)
            cells.append(timetableCell(weekday, period, subject));
    return cells;
}

// The id comes from makeId over date, period, grade and class, so another record for the same slot
// gets the same id. updatedAt falls on the same day at updatedHour, 9 by default.
inline SpecialistClassLogEntry specialistRecord(const QDate& day, int period, int grade, int classNumber,
                                                const QString& subject, int updatedHour = 9) {
    SpecialistClassLogEntry entry;
    entry.id = SpecialistClassLogEntry::makeId(midnight(day), period, grade, classNumber);
    entry.date = midnight(day);
    entry.period = period;
    entry.subject = subject;
    entry.grade = grade;
    entry.classNumber = classNumber;
    entry.updatedAt = QDateTime(day, QTime(updatedHour, 0));
    return entry;
}

// Brace order: weekday, period, subject, grade, class number.
inline SpecialistTimetableEntry specialistCell(int weekday, int period, int grade, int classNumber,
                                               const QString& subject) {
    return {weekday, period, subject, grade, classNumber};
}

inline SpecialistClass specialistClass(int grade, int classNumber,
                                       std::optional<QString> name = std::nullopt) {
    return {SpecialistClass::makeId(grade, classNumber), grade, classNumber, std::move(name)};
}

// academicYear comes from the first semester's start year, and every bound is stored at midnight.
inline SemesterSettings semesters(const QDate& firstStart, const QDate& firstEnd, const QDate& secondStart,
                                  const QDate& secondEnd) {
    SemesterSettings settings;
    settings.academicYear = firstStart.year();
    settings.semester1Start = midnight(firstStart);
    settings.semester1End = midnight(firstEnd);
    settings.semester2Start = midnight(secondStart);
    settings.semester2End = midnight(secondEnd);
    return settings;
}

}  // namespace quillory::test
