/*
 * Derives semester state from the stored semester settings: which semester the selected week and
 * today fall in, and the date range of the selected week's semester. The settings come from a live
 * repository stream. The week selection is plain state that starts at this week's Monday and is
 * reset through selectCurrentWeek.
 */
#include "app/data/providers/semester_providers.h"

#include "app/core/utils/local_days.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/data/providers/stored_semester_range.h"

namespace quillory {

Stream<std::optional<SemesterSettings>> watchSemesterSettings(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(std::optional<SemesterSettings>());
    return ref.watch(semesterSettingsRepoProvider)->watch();
}

int computeTodaySemester(state::Ref& ref) {
    // When the settings stream holds no value, value_or yields no settings and autoCurrentSemester
    // judges the date without them.
    return autoCurrentSemester(ref.watch(semesterSettingsProvider).value().value_or(std::nullopt),
                               localMidnight(ref.watch(todayProvider)));
}

std::optional<SemesterRange> computeCurrentSemesterRange(state::Ref& ref) {
    const std::optional<SemesterSettings> settings =
        ref.watch(semesterSettingsProvider).value().value_or(std::nullopt);
    const int semester = ref.watch(currentSemesterProvider);
    if (!settings)
        return std::nullopt;
    // currentSemesterProvider is judged by the selected week, so this range follows the week the
    // class log shows, not today.
    return storedSemesterRange(*settings, semester);
}

void selectCurrentWeek(state::ProviderContainer& container) {
    container.read(selectedWeekProvider.notifier).setState(currentWeekMonday());
}

const state::Provider<std::shared_ptr<SemesterSettingsRepository>> semesterSettingsRepoProvider(
    [](state::Ref& ref) {
        return std::make_shared<SemesterSettingsRepository>(ref.watch(firebaseAuthProvider),
                                                            ref.watch(firestoreProvider),
                                                            ref.watch(activeSchoolYearProvider));
    });

const state::StreamProvider<std::optional<SemesterSettings>> semesterSettingsProvider(&watchSemesterSettings);

// The initial Monday is computed when the provider is first read; later changes come only through
// its notifier, as selectCurrentWeek does.
const state::StateProvider<QDateTime> selectedWeekProvider([](state::Ref&) { return currentWeekMonday(); });

const state::Provider<int> currentSemesterProvider([](state::Ref& ref) {
    return autoCurrentSemester(ref.watch(semesterSettingsProvider).value().value_or(std::nullopt),
                               semesterJudgeDateForWeek(ref.watch(selectedWeekProvider)));
});

const state::Provider<int> todaySemesterProvider(&computeTodaySemester);

const state::Provider<std::optional<SemesterRange>> currentSemesterRangeProvider(
    &computeCurrentSemesterRange);

}  // namespace quillory
