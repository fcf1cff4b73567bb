#pragma once

#include "app/data/models/semester_settings.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The four days of a school year's two semesters, as the set-up page edits them.
struct SemesterDates {
    QDate semester1Start;
    QDate semester1End;
    QDate semester2Start;
    QDate semester2End;

    // What a school year without stored settings starts with: 3/2~7/18 and 8/26~12/31.
    static SemesterDates defaultsFor(int schoolYear);
    static SemesterDates of(const SemesterSettings& settings);
    SemesterSettings toSettings(int schoolYear, const QList<DateRange>& extraVacations) const;

    friend bool operator==(const SemesterDates&, const SemesterDates&) = default;
};

// Why the dates cannot be saved, or none: the first broken rule of an end before its start, an end before
// its start in semester 2, and semester 2 not starting after semester 1 ends.
std::optional<QString> validateSemesterDates(const QDate& semester1Start, const QDate& semester1End,
                                             const QDate& semester2Start, const QDate& semester2End);

// "2026년 1학기 3/2~7/18": the semester of `today` by these dates, with its first and last day.
QString semesterSummary(int schoolYear, const SemesterDates& dates, const QDate& today);

// "여름방학 2026-07-19~2026-08-25" and "겨울방학 …", from the dates as they stand (saved or not).
QString summerVacationText(const SemesterDates& dates);
QString winterVacationText(const SemesterDates& dates);

// "2026-07-20 ~ 2026-07-24", followed by " (<label>)" when the vacation has one.
QString extraVacationText(const DateRange& vacation);

// A day picked for one end of a range; the other end follows when it would cross: a start after the
// end moves the end to it, an end before the start moves the start.
void pickRangeStart(QDate& start, QDate& end, const QDate& day);
void pickRangeEnd(QDate& start, QDate& end, const QDate& day);

}  // namespace quillory
