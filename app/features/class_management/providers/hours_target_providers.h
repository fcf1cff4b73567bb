#pragma once

#include "app/data/models/semester_hours_target.h"
#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/data/repositories/specialist_hours_repository.h"
#include "app/data/repositories/specialist_teacher_hours_repository.h"
#include "app/data/repositories/subject_hours_repository.h"
#include "platform/state/state.h"

#include <chrono>
#include <memory>

namespace quillory {

// The year's hour targets. Each list is the empty target while nobody is signed in.

extern const state::Provider<std::shared_ptr<SubjectHoursRepository>> subjectHoursRepoProvider;
extern const state::Provider<std::shared_ptr<SpecialistHoursRepository>> specialistHoursRepoProvider;
extern const state::Provider<std::shared_ptr<SpecialistTeacherHoursRepository>>
    specialistTeacherHoursRepoProvider;

// The homeroom teacher's targets per subject.
extern const state::StreamProvider<SubjectHoursTarget> subjectHoursProvider;
// The homeroom's targets of the subjects specialist teachers teach.
extern const state::StreamProvider<SpecialistHoursTarget> specialistHoursProvider;
// A specialist teacher's targets per class and subject.
extern const state::StreamProvider<SpecialistTeacherHoursTarget> specialistTeacherHoursProvider;

// How long the hour-target fields wait after the last keystroke before they save (shorter in tests).
extern const state::Provider<std::chrono::milliseconds> hoursSaveDelayProvider;

}  // namespace quillory
