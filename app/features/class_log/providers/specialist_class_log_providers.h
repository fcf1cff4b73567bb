#pragma once

#include "app/data/models/specialist_class_log_entry.h"
#include "app/features/class_log/utils/specialist_hours_tally.h"
#include "platform/state/state.h"

#include <QList>

namespace quillory {

// The specialist teacher's class log: the live records of the shown week and of the current semester,
// and the hours per class and subject counted from them (aggregateSpecialistHours).

// The records from the selected week's Monday to its Friday; one empty list while nobody is signed in.
extern const state::StreamProvider<QList<SpecialistClassLogEntry>> specialistClassLogsForWeekProvider;

// The records of the current semester; one empty list while nobody is signed in or without a semester
// range. Opened again only when the user, the school year or the range changes.
extern const state::StreamProvider<QList<SpecialistClassLogEntry>>
    specialistClassLogsForCurrentSemesterProvider;

// The hours per class and subject of the current semester with the teacher's targets; empty without a
// semester range, or while the semester settings, the school holidays or the events have not arrived.
QList<SpecialistClassHoursGroup> computeSpecialistTeacherHoursSummary(state::Ref& ref);
extern const state::Provider<QList<SpecialistClassHoursGroup>> specialistTeacherHoursSummaryProvider;

}  // namespace quillory
