/*
 * Works out which semester the end-of-term page shows and feeds the page its data through state
 * providers. A hand choice, or else the dates in the semester settings, picks the semester. That
 * semester selects which checklist ticks are watched. The task list is watched whole and narrowed
 * by a filter string. Each provider recomputes when one it watches changes, so picking a semester
 * re-subscribes the checklist stream, and a sign-out swaps both streams for single empty values.
 */
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"

#include "app/core/utils/local_days.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/auth/providers/auth_providers.h"
#include "platform/core/clock.h"

namespace quillory {

// Starts empty, so the semester is chosen automatically until the page sets 1 or 2.
const state::StateProvider<std::optional<int>> selectedEndTermSemesterProvider([](state::Ref&) {
    return std::optional<int>();
});

// Example with semester 1 on days 10 to 100 and semester 2 on days 130 to 300: day 50 gives 1, day
// 200 gives 2, and day 110 lies in the gap and gives 1. Day 320 lies after semester 2 and gives 2,
// while day 5 matches no test and falls through to 1.
int autoDetectSemester(const QDateTime& now, const std::optional<SemesterSettings>& settings) {
    if (!settings)
        return 1;
    // The day's midnight against the stored dates as points in time: both ends of a semester count.
    const QDateTime day = localMidnight(now);
    const auto within = [&day](const QDateTime& start, const QDateTime& end) {
        return !(day < start) && !(day > end);
    };
    if (within(settings->semester1Start, settings->semester1End))
        return 1;
    if (within(settings->semester2Start, settings->semester2End))
        return 2;
    // Only reached outside both ranges, so this is the gap between the two semesters.
    if (day > settings->semester1End && day < settings->semester2Start)
        return 1;
    if (day > settings->semester2End)
        return 2;
    // Reached before semester 1 starts, or when the dates are out of order so no earlier test
    // matches.
    return 1;
}

// Only 1 and 2 count as a hand choice; an empty or any other value falls through to the automatic
// rule.
int computeEffectiveEndTermSemester(state::Ref& ref) {
    const std::optional<int> chosen = ref.watch(selectedEndTermSemesterProvider);
    if (chosen == 1 || chosen == 2)
        return *chosen;
    // Only settings that have arrived count: none while they load, failed or do not exist.
    const auto settings = ref.watch(semesterSettingsProvider);
    const bool arrived = settings.kind() == state::AsyncValue<std::optional<SemesterSettings>>::Kind::data;
    // Loading or failed settings therefore give semester 1, the same as having no settings.
    return autoDetectSemester(Clock::current().now(), arrived ? *settings.value() : std::nullopt);
}

const state::Provider<int> effectiveEndTermSemesterProvider(&computeEffectiveEndTermSemester);

const state::Provider<std::shared_ptr<EndTermChecklistRepository>> endTermChecklistRepositoryProvider(
    &buildYearRepository<EndTermChecklistRepository>);

// The sign-in check comes first, so the repository provider is not read while nobody is signed in.
Stream<EndTermChecklistState> watchEndTermChecklist(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(EndTermChecklistState::empty());
    // Watching the semester here makes a semester change replace the stream with that semester's
    // ticks.
    const int semester = ref.watch(effectiveEndTermSemesterProvider);
    return ref.watch(endTermChecklistRepositoryProvider)->watch(semester);
}

const state::StreamProvider<EndTermChecklistState> endTermChecklistStateProvider(&watchEndTermChecklist);

const state::Provider<std::shared_ptr<SemesterTaskRepository>> semesterTaskRepositoryProvider(
    &buildYearRepository<SemesterTaskRepository>);

Stream<QList<SemesterTask>> watchAllSemesterTasks(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<SemesterTask>());
    return ref.watch(semesterTaskRepositoryProvider)->watchAll();
}

const state::StreamProvider<QList<SemesterTask>> allSemesterTasksProvider(&watchAllSemesterTasks);

const state::StateProvider<QString> taskFilterProvider([](state::Ref&) { return kTaskFilterAll; });

// Any filter other than the open and done values, whether kTaskFilterAll or an unknown string,
// returns the list untouched. With A open, B done and C open, "미완료" keeps A and C in that order,
// and "완료" keeps B.
QList<SemesterTask> filterSemesterTasks(const QList<SemesterTask>& tasks, const QString& filter) {
    if (filter != kTaskFilterOpen && filter != kTaskFilterDone)
        return tasks;
    const bool completed = filter == kTaskFilterDone;
    QList<SemesterTask> kept;
    for (const SemesterTask& task : tasks) {
        if (task.isCompleted == completed)
            kept.append(task);
    }
    return kept;
}

const state::Provider<QList<SemesterTask>> filteredSemesterTasksProvider([](state::Ref& ref) {
    const auto tasks = ref.watch(allSemesterTasksProvider);
    // While the tasks load or after a failure, the filter runs on an empty list, so the page gets
    // nothing rather than an older list.
    const bool arrived = tasks.kind() == state::AsyncValue<QList<SemesterTask>>::Kind::data;
    return filterSemesterTasks(arrived ? *tasks.value() : QList<SemesterTask>(),
                               ref.watch(taskFilterProvider));
});

}  // namespace quillory
