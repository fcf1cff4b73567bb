#pragma once

#include "app/data/models/semester_hours_target.h"
#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/data/repositories/specialist_hours_repository.h"
#include "app/data/repositories/specialist_teacher_hours_repository.h"
#include "app/data/repositories/subject_hours_repository.h"
#include "platform/state/first_value.h"
#include "platform/state/state.h"

#include <QCoroTask>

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

// The stored targets a write starts from: the provider's value at once when it has arrived for the
// current inputs (the write then starts in this turn), else the first value to arrive; a failed read
// throws, so no write starts from an empty record.
template <typename Target>
QCoro::Task<Target> storedHoursTargets(state::ProviderContainer& container,
                                       const state::StreamProvider<Target>& provider) {
    const state::AsyncValue<Target> now = container.read(provider);
    if (now.kind() == state::AsyncValue<Target>::Kind::data)
        co_return *now.value();
    auto first = state::firstValue(container, provider);
    co_return co_await first;
}

// How long the hour-target fields wait after the last keystroke before they save (shorter in tests).
extern const state::Provider<std::chrono::milliseconds> hoursSaveDelayProvider;

}  // namespace quillory
