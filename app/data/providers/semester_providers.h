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

extern const state::Provider<std::shared_ptr<SemesterSettingsRepository>> semesterSettingsRepoProvider;

// The semester settings of the active school year; none while nobody is signed in.
Stream<std::optional<SemesterSettings>> watchSemesterSettings(state::Ref& ref);
extern const state::StreamProvider<std::optional<SemesterSettings>> semesterSettingsProvider;

// The Monday (local midnight) of the week the class log shows.
extern const state::StateProvider<QDateTime> selectedWeekProvider;

// The semester of the selected week (judged by its Friday).
extern const state::Provider<int> currentSemesterProvider;

// The semester of today; it follows the settings and the date, which moves on at local midnight.
int computeTodaySemester(state::Ref& ref);
extern const state::Provider<int> todaySemesterProvider;

// The stored dates of the current semester; none without settings, with an unset date, or an end before
// the start.
std::optional<SemesterRange> computeCurrentSemesterRange(state::Ref& ref);
extern const state::Provider<std::optional<SemesterRange>> currentSemesterRangeProvider;

// Shows this week in the class log (the "이번 주" button, the dashboard).
void selectCurrentWeek(state::ProviderContainer& container);

}  // namespace quillory
