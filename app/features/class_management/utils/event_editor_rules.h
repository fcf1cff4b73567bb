#pragma once

#include "app/data/models/school_event.h"
#include "app/data/models/timetable_entry.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillory {

// The school event editor's rules, apart from its widgets.

inline constexpr int kEventPeriodSlots = 8;

// "<weekday>_<period>" -> subject of the timetable cells up to `periodLimit`; a later cell of the same
// place replaces an earlier one.
using EventTimetableMap = QMap<QString, QString>;
EventTimetableMap eventTimetableMap(const QList<TimetableEntry>& cells, int periodLimit);
// The map's subject of a weekday's period, or none.
std::optional<QString> timetableSubjectAt(const EventTimetableMap& map, int weekday, int period);
// Every subject of the map, Monday to Friday and period 1 to `periods`, in that order.
QStringList timetableSubjects(const EventTimetableMap& map, int periods);

// A period's choices: the timetable's subjects, the extra ones, then its current subject; blanks dropped,
// each kept at its first place only.
QStringList eventSubjectOptions(const QStringList& extraSubjects,
                                const std::optional<QString>& currentSubject,
                                const QStringList& timetableSubjects);

// What the editor holds for periods 1 to 8 (index 0 is period 1).
struct EventPeriodInputs {
    std::array<bool, kEventPeriodSlots> ticked{};
    std::array<std::optional<QString>, kEventPeriodSlots> subjects{};
    std::array<QString, kEventPeriodSlots> contents{};
};

// The periods that get a detail: every ticked one, and for a whole-day event an unticked one that has a
// subject or a content.
QList<int> eventPeriodsToSave(const EventPeriodInputs& inputs, int periods, const QString& scope);

// The new details of the shown periods, and the edited event's details beyond them (with the new title),
// by period.
QList<EventPeriodDetail> preserveHiddenPeriodDetails(const QList<EventPeriodDetail>& newDetails, int periods,
                                                     const QList<EventPeriodDetail>& editedDetails,
                                                     const QString& title);

// The event the editor ends with. An edit keeps its id and what the editor does not show (category,
// hours, memo), and its end date moves with its first day; a new event is a "행사" that counts hours,
// with an id of its day and title.
SchoolEvent editedSchoolEvent(const std::optional<SchoolEvent>& edited, const QDate& day,
                              const QString& title, const QString& scope, const EventPeriodInputs& inputs,
                              int periods, const EventTimetableMap& timetable);

}  // namespace quillory
