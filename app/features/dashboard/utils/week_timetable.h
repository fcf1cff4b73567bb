#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// Places of the week grid are keyed "<weekday>_<period>", weekday 1 (Monday) to 5 (Friday).
QString weekPlaceKey(int weekday, int period);

// Monday of the school week shown for `today` (on Saturday and Sunday, the week just ended) and the
// column of today, 1 to 5, or 0 at the weekend.
QDate shownWeekMonday(const QDate& today);
int todayColumn(const QDate& today);

enum class TimetableCellKind { empty, subject, event };

struct WeekCell {
    TimetableCellKind kind = TimetableCellKind::empty;
    QString text;

    // Cells of one run: equal and not empty.
    bool sameAs(const WeekCell& other) const {
        return kind == other.kind && text == other.text && kind != TimetableCellKind::empty;
    }
    friend bool operator==(const WeekCell&, const WeekCell&) = default;
};

// The homeroom week: the timetable up to M periods with this week's class log laid over it.
struct HomeroomWeek {
    QDate monday;
    int maxPeriods = 6;  // M, the periods of a day
    int periods = 6;     // N, M raised by a lesson logged after it (up to 8)
    QHash<QString, ClassLogEntry> logs;
    QHash<QString, TimetableEntry> timetable;
};

HomeroomWeek buildHomeroomWeek(const QDate& monday, int maxPeriods, const QList<TimetableEntry>& timetable,
                               const QList<ClassLogEntry>& logs);

// What period p of a weekday shows on a day of the given status (school event or normal day).
WeekCell homeroomCell(const HomeroomWeek& week, int weekday, int period, const DayStatusInfo& status);

// The contents a cell merges with: none above the first period or an extra one, none below the last or
// below an extra one, so extra periods always stand alone.
struct WeekNeighbours {
    WeekCell above;
    WeekCell below;
};
WeekNeighbours homeroomNeighbours(const HomeroomWeek& week, int weekday, int period,
                                  const DayStatusInfo& status);

// The specialist week: entries up to N periods by place (a later one with the same place wins).
using SpecialistPlaces = QHash<QString, SpecialistTimetableEntry>;
SpecialistPlaces specialistPlaces(const QList<SpecialistTimetableEntry>& entries, int periods);

// "<subject>|<grade>_<classNumber>" of a place with a subject, else none: one run per class and subject.
std::optional<QString> specialistRunKey(const SpecialistPlaces& places, int weekday, int period);

struct SpecialistCell {
    std::optional<QString> subject;
    bool sameAsAbove = false;
    bool sameAsBelow = false;
};
SpecialistCell specialistCell(const SpecialistPlaces& places, int weekday, int period, int periods);

}  // namespace quillory
