#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_class_labeler.h"
#include "app/data/models/specialist_settings.h"
#include "app/data/models/specialist_student.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/repositories/specialist_class_log_repository.h"
#include "app/data/repositories/specialist_class_repository.h"
#include "app/data/repositories/specialist_settings_repository.h"
#include "app/data/repositories/specialist_student_repository.h"
#include "app/data/repositories/specialist_timetable_repository.h"
#include "platform/state/state.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace quillory {

// The specialist teacher's year: settings, classes, pupils and timetable. These lists have no sign-in
// gate: read while nobody is signed in they fail with the repositories' missing-user error. They are
// rebuilt when the user or the school year changes.

extern const state::Provider<std::shared_ptr<SpecialistSettingsRepository>>
    specialistSettingsRepositoryProvider;
extern const state::Provider<std::shared_ptr<SpecialistClassRepository>> specialistClassRepositoryProvider;
extern const state::Provider<std::shared_ptr<SpecialistStudentRepository>>
    specialistStudentRepositoryProvider;
extern const state::Provider<std::shared_ptr<SpecialistTimetableRepository>>
    specialistTimetableRepositoryProvider;
extern const state::Provider<std::shared_ptr<SpecialistClassLogRepository>>
    specialistClassLogRepositoryProvider;

// None while the settings document does not exist.
extern const state::StreamProvider<std::optional<SpecialistSettings>> specialistSettingsProvider;

// The specialist's periods per day (4..8): 6 until the settings have arrived or without a value.
extern const state::Provider<int> specialistMaxPeriodsProvider;

// By grade, then class number.
extern const state::StreamProvider<QList<SpecialistClass>> specialistClassesProvider;

// The chosen specialist subjects; empty without settings.
extern const state::StreamProvider<QStringList> specialistSubjectsProvider;

// Labels of the current classes and of removed named ones; empty while the classes have not arrived.
extern const state::Provider<SpecialistClassLabeler> specialistClassLabelerProvider;

// The specialist timetable of a semester (1 or 2).
extern const state::StreamProviderFamily<QList<SpecialistTimetableEntry>, int>
    specialistTimetableForSemesterProvider;

// Semester 1's cells, then semester 2's (see joinSemesters).
extern const state::Provider<state::AsyncValue<QList<SpecialistTimetableEntry>>>
    specialistTimetableBothSemestersProvider;

// The timetable of the semester of the class log's selected week.
extern const state::Provider<state::AsyncValue<QList<SpecialistTimetableEntry>>> specialistTimetableProvider;

// One class's pupils by number, keyed by (grade, class number).
extern const state::StreamProviderFamily<QList<SpecialistStudent>, std::pair<int, int>>
    specialistStudentsProvider;

}  // namespace quillory
