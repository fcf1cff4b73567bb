#include "app/data/providers/semester_providers.h"

#include "app/core/utils/local_days.h"
#include "app/data/providers/shared_data_providers.h"

namespace quillory {

Stream<std::optional<SemesterSettings>> watchSemesterSettings(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(std::optional<SemesterSettings>());
    return ref.watch(semesterSettingsRepoProvider)->watch();
}

int computeTodaySemester(state::Ref& ref) {
    return autoCurrentSemester(ref.watch(semesterSettingsProvider).value().value_or(std::nullopt),
                               localMidnight(ref.watch(todayProvider)));
}

std::optional<SemesterRange> computeCurrentSemesterRange(state::Ref& ref) {
    const std::optional<SemesterSettings> settings =
        ref.watch(semesterSettingsProvider).value().value_or(std::nullopt);
    const int semester = ref.watch(currentSemesterProvider);
    if (!settings)
        return std::nullopt;
    const SemesterRange range = semester == 2
                                    ? SemesterRange{settings->semester2Start, settings->semester2End}
                                    : SemesterRange{settings->semester1Start, settings->semester1End};
    if (range.start.toMSecsSinceEpoch() == 0 || range.end.toMSecsSinceEpoch() == 0 ||
        range.end < range.start) {
        return std::nullopt;
    }
    return range;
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

const state::StateProvider<QDateTime> selectedWeekProvider([](state::Ref&) { return currentWeekMonday(); });

const state::Provider<int> currentSemesterProvider([](state::Ref& ref) {
    return autoCurrentSemester(ref.watch(semesterSettingsProvider).value().value_or(std::nullopt),
                               semesterJudgeDateForWeek(ref.watch(selectedWeekProvider)));
});

const state::Provider<int> todaySemesterProvider(&computeTodaySemester);

const state::Provider<std::optional<SemesterRange>> currentSemesterRangeProvider(
    &computeCurrentSemesterRange);

}  // namespace quillory
