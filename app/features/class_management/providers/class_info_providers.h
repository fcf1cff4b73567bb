#pragma once

#include "app/data/models/class_info.h"
#include "app/data/repositories/class_info_repository.h"
#include "app/data/repositories/custom_subjects_repository.h"
#include "platform/state/state.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace quillory {

// The homeroom class of the active school year and the teacher's own subjects. Repositories are rebuilt
// when the school year changes (the own subjects' when the user does), and with them every list below.

extern const state::Provider<std::shared_ptr<ClassInfoRepository>> classInfoRepositoryProvider;

// The class record; none while nobody is signed in or while the year has no record.
Stream<std::optional<ClassInfo>> watchClassInfo(state::Ref& ref);
extern const state::StreamProvider<std::optional<ClassInfo>> classInfoProvider;

// The homeroom's periods per day (4..8): 6 until the record has arrived, without one or without a value.
extern const state::Provider<int> homeroomMaxPeriodsProvider;

// The periods per day of the teacher mode in use; watches only that mode's maximum.
extern const state::Provider<int> activeMaxPeriodsProvider;

// None while nobody is signed in.
extern const state::Provider<std::shared_ptr<CustomSubjectsRepository>> customSubjectsRepositoryProvider;

// The own subjects as read, a failed read kept as a failure. Whatever stores something built from the
// list (the custom class dialog's known subjects, a new own subject) reads this one, so that a list that
// failed to load is never taken for an empty one.
Stream<QStringList> watchCustomSubjects(state::Ref& ref);
extern const state::StreamProvider<QStringList> customSubjectsReadProvider;

// The own subjects for showing: a failed read shows as an empty list, never as an error.
extern const state::Provider<state::AsyncValue<QStringList>> customSubjectsProvider;

// The own subjects in their stored order; empty while loading or after a failure.
extern const state::Provider<QStringList> customSubjectListProvider;

// homeroomSubjectsFor of the current class record and the own subjects.
extern const state::Provider<QStringList> homeroomSubjectsProvider;

}  // namespace quillory
