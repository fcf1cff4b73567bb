#pragma once

#include "app/data/models/specialist_timetable_entry.h"

#include <QDate>
#include <QList>

namespace quillory {

// The specialist lessons of a weekday (1 to 5) within the periods of a day, earliest period first.
QList<SpecialistTimetableEntry> lessonsOfWeekday(const QList<SpecialistTimetableEntry>& entries, int weekday,
                                                 int maxPeriods);

}  // namespace quillory
