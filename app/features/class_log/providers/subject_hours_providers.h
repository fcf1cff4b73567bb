#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/school_event.h"
#include "app/features/class_log/utils/subject_hours_tally.h"
#include "platform/state/state.h"

#include <QList>

namespace quillory {

// The homeroom hours of the semester the class log shows (the selected week's). Each follows the
// selected week, the semester settings, the user and the school year.

// The homeroom records of the current semester; one empty list while nobody is signed in or without a
// semester range.
extern const state::StreamProvider<QList<ClassLogEntry>> classLogsForCurrentSemesterProvider;

// The school events on any day of the current semester, those begun before it included; one empty list
// while nobody is signed in or without a semester range.
extern const state::StreamProvider<QList<SchoolEvent>> schoolEventsForCurrentSemesterProvider;

// The homeroom tally against the teacher's targets, without "창체"; empty without a semester range.
// Inputs that are loading or failed count with their last value, or as empty.
QList<SubjectHoursSummary> computeSubjectHoursSummary(state::Ref& ref);
extern const state::Provider<QList<SubjectHoursSummary>> subjectHoursSummaryProvider;

// The periods taught by specialist teachers against the homeroom's specialist targets: the subjects with
// such a target (not "창체"), each with its specialist count only.
QList<SubjectHoursSummary> computeSpecialistHoursSummary(state::Ref& ref);
extern const state::Provider<QList<SubjectHoursSummary>> specialistHoursSummaryProvider;

}  // namespace quillory
