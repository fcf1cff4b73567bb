#pragma once

#include "app/data/models/semester_of_date.h"
#include "app/data/models/semester_range.h"
#include "app/data/models/semester_settings.h"
#include "app/data/repositories/semester_settings_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/state.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace quillory {

inline const auto semesterSettingsRepoProvider =
    state::Provider<std::shared_ptr<SemesterSettingsRepository>>([](state::Ref& ref) {
        return std::make_shared<SemesterSettingsRepository>(ref.watch(firebaseAuthProvider),
                                                            ref.watch(firestoreProvider),
                                                            ref.watch(activeSchoolYearProvider));
    });

// The semester settings of the active school year; none while nobody is signed in.
Stream<std::optional<SemesterSettings>> watchSemesterSettings(state::Ref& ref);
inline const auto semesterSettingsProvider =
    state::StreamProvider<std::optional<SemesterSettings>>(&watchSemesterSettings);

// The Monday (local midnight) of the week the class log shows.
inline const auto selectedWeekProvider =
    state::StateProvider<QDateTime>([](state::Ref&) { return currentWeekMonday(); });

// The semester of the selected week (judged by its Friday).
inline const auto currentSemesterProvider = state::Provider<int>([](state::Ref& ref) {
    return autoCurrentSemester(ref.watch(semesterSettingsProvider).value().value_or(std::nullopt),
                               semesterJudgeDateForWeek(ref.watch(selectedWeekProvider)));
});

// The semester of the moment it was last computed; recomputed when the settings change, not at midnight.
int computeTodaySemester(state::Ref& ref);
inline const auto todaySemesterProvider = state::Provider<int>(&computeTodaySemester);

// The stored dates of the current semester; none without settings, with an unset date, or an end before
// the start.
std::optional<SemesterRange> computeCurrentSemesterRange(state::Ref& ref);
inline const auto currentSemesterRangeProvider =
    state::Provider<std::optional<SemesterRange>>(&computeCurrentSemesterRange);

// Shows this week in the class log (the "이번 주" button, the dashboard).
void selectCurrentWeek(state::ProviderContainer& container);

}  // namespace quillory
