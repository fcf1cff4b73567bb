/*
 * Wires the specialist teacher's year into state providers: five year repositories, live streams
 * of settings, classes, subjects, timetable and pupils, and values derived from them. Every stream
 * reaches its repository through userYearRepository, which also watches the uid, so a change of
 * account restarts the query. Derived providers read the latest stream values and fall back to
 * defaults before data arrives. The timetable is a family keyed by semester. One provider joins
 * both semesters and another picks the current one.
 */
#include "app/features/class_management/providers/specialist_providers.h"

#include "app/core/constants/app_config.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/semester_timetables_join.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"

namespace quillory {

namespace {

// The settings received last; none before they arrived.
std::optional<SpecialistSettings> currentSettings(state::Ref& ref) {
    // value() gives nothing before the first settings arrive, and value_or merges that with a
    // missing settings document into one nullopt.
    return ref.watch(specialistSettingsProvider).value().value_or(std::nullopt);
}

// A repository of the year, for lists that follow a change of account as well (the repository itself
// looks the user up at each call, but an open live query stays on the user it started with).
template <typename Repository>
std::shared_ptr<Repository> userYearRepository(state::Ref& ref,
                                               const state::Provider<std::shared_ptr<Repository>>& provider) {
    // The uid's value is unused. Watching it only adds a dependency, so a change of account
    // rebuilds the caller and reopens its query for the new user.
    ref.watch(signedInUserIdProvider);
    return ref.watch(provider);
}

}  // namespace

const state::Provider<std::shared_ptr<SpecialistSettingsRepository>> specialistSettingsRepositoryProvider(
    &buildYearRepository<SpecialistSettingsRepository>);

const state::Provider<std::shared_ptr<SpecialistClassRepository>> specialistClassRepositoryProvider(
    &buildYearRepository<SpecialistClassRepository>);

const state::Provider<std::shared_ptr<SpecialistStudentRepository>> specialistStudentRepositoryProvider(
    &buildYearRepository<SpecialistStudentRepository>);

const state::Provider<std::shared_ptr<SpecialistTimetableRepository>> specialistTimetableRepositoryProvider(
    &buildYearRepository<SpecialistTimetableRepository>);

const state::Provider<std::shared_ptr<SpecialistClassLogRepository>> specialistClassLogRepositoryProvider(
    &buildYearRepository<SpecialistClassLogRepository>);

const state::StreamProvider<std::optional<SpecialistSettings>> specialistSettingsProvider(
    [](state::Ref& ref) { return userYearRepository(ref, specialistSettingsRepositoryProvider)->watch(); });

const state::Provider<int> specialistMaxPeriodsProvider([](state::Ref& ref) {
    const std::optional<SpecialistSettings> settings = currentSettings(ref);
    // Missing settings and a missing value both pass nullopt, leaving the fallback to
    // clampPeriods.
    return AppConfig::clampPeriods(settings ? settings->maxPeriods : std::nullopt);
});

const state::StreamProvider<QList<SpecialistClass>> specialistClassesProvider([](state::Ref& ref) {
    return userYearRepository(ref, specialistClassRepositoryProvider)->watchClasses();
});

const state::StreamProvider<QStringList> specialistSubjectsProvider([](state::Ref& ref) {
    // The subjects come straight from the settings stream rather than from
    // specialistSettingsProvider, and a missing document maps to an empty list.
    return userYearRepository(ref, specialistSettingsRepositoryProvider)
        ->watch()
        .map([](const std::optional<SpecialistSettings>& settings) {
            return settings ? settings->specialistSubjects : QStringList();
        });
});

const state::Provider<SpecialistClassLabeler> specialistClassLabelerProvider([](state::Ref& ref) {
    // Without classes the labeler is empty. Without settings (not yet arrived or absent) it gets
    // an empty map of removed names.
    const std::optional<QList<SpecialistClass>> classes = ref.watch(specialistClassesProvider).value();
    if (!classes)
        return SpecialistClassLabeler();
    const std::optional<SpecialistSettings> settings = currentSettings(ref);
    return SpecialistClassLabeler(*classes,
                                  settings ? settings->removedCustomClassNames : QMap<int, QString>());
});

const state::StreamProviderFamily<QList<SpecialistTimetableEntry>, int>
    specialistTimetableForSemesterProvider([](state::Ref& ref, const int& semester) {
        // Each semester key gets its own member and its own live query.
        return userYearRepository(ref, specialistTimetableRepositoryProvider)->watchAll(semester);
    });

const state::Provider<state::AsyncValue<QList<SpecialistTimetableEntry>>>
    specialistTimetableBothSemestersProvider([](state::Ref& ref) {
        return joinSemesters(ref, specialistTimetableForSemesterProvider);
    });

const state::Provider<state::AsyncValue<QList<SpecialistTimetableEntry>>> specialistTimetableProvider(
    [](state::Ref& ref) {
        // The semester is watched and used as the family key, so a semester change switches to the
        // other member's query.
        return ref.watch(specialistTimetableForSemesterProvider(ref.watch(currentSemesterProvider)));
    });

const state::StreamProviderFamily<QList<SpecialistStudent>, std::pair<int, int>> specialistStudentsProvider(
    [](state::Ref& ref, const std::pair<int, int>& gradeAndClass) {
        // The key pair is taken as (grade, class number), in that order.
        return userYearRepository(ref, specialistStudentRepositoryProvider)
            ->watchStudents(gradeAndClass.first, gradeAndClass.second);
    });

}  // namespace quillory
