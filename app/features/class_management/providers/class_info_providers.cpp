/*
 * Wires the homeroom class record and the teacher's own subjects into state providers. Repository
 * providers feed stream providers. Derived providers read the latest stream values and fall back
 * to defaults while loading, after a failure or while signed out. homeroomSubjectsProvider
 * combines the class record with the own-subject list, and activeMaxPeriodsProvider picks this
 * file's period count or the specialist one by teacher mode.
 */
#include "app/features/class_management/providers/class_info_providers.h"

#include "app/core/constants/app_config.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/homeroom_subjects.h"

namespace quillory {

namespace {

// The class record received last; none before one arrived.
std::optional<ClassInfo> currentClassInfo(state::Ref& ref) {
    // value() gives nothing until a record has arrived, and value_or merges that case with an
    // arrived empty record into one nullopt.
    return ref.watch(classInfoProvider).value().value_or(std::nullopt);
}

}  // namespace

Stream<std::optional<ClassInfo>> watchClassInfo(state::Ref& ref) {
    // Signed out, the stream emits one nullopt and the repository is never touched.
    if (!isSignedIn(ref))
        return state::streamOf(std::optional<ClassInfo>());
    return ref.watch(classInfoRepositoryProvider)->watchCurrent();
}

Stream<QStringList> watchCustomSubjects(state::Ref& ref) {
    const auto repository = ref.watch(customSubjectsRepositoryProvider);
    // The repository is null when nobody is signed in; a one-value empty stream stands in for it.
    if (!repository)
        return state::streamOf(QStringList());
    return repository->watch();
}

const state::Provider<std::shared_ptr<ClassInfoRepository>> classInfoRepositoryProvider(
    &buildYearRepository<ClassInfoRepository>);

const state::StreamProvider<std::optional<ClassInfo>> classInfoProvider(&watchClassInfo);

const state::Provider<int> homeroomMaxPeriodsProvider([](state::Ref& ref) {
    const std::optional<ClassInfo> info = currentClassInfo(ref);
    // A missing record and a record without a value both pass nullopt, leaving the fallback to
    // clampPeriods.
    return AppConfig::clampPeriods(info ? info->maxPeriods : std::nullopt);
});

const state::Provider<int> activeMaxPeriodsProvider([](state::Ref& ref) {
    return ref.watch(teacherModeProvider) == TeacherMode::specialist ? ref.watch(specialistMaxPeriodsProvider)
                                                                     : ref.watch(homeroomMaxPeriodsProvider);
});

const state::Provider<std::shared_ptr<CustomSubjectsRepository>> customSubjectsRepositoryProvider(
    [](state::Ref& ref) -> std::shared_ptr<CustomSubjectsRepository> {
        // Watching the uid rather than the auth state rebuilds the repository only when the user
        // changes.
        const std::optional<QString> uid = ref.watch(signedInUserIdProvider);
        if (!uid)
            return nullptr;
        return std::make_shared<CustomSubjectsRepository>(ref.watch(firestoreProvider), *uid);
    });

const state::StreamProvider<QStringList> customSubjectsReadProvider(&watchCustomSubjects);

const state::Provider<state::AsyncValue<QStringList>> customSubjectsProvider([](state::Ref& ref) {
    const state::AsyncValue<QStringList> read = ref.watch(customSubjectsReadProvider);
    // Only an error is replaced, by empty data; loading and data pass through unchanged.
    if (read.hasError())
        return state::AsyncValue<QStringList>::data({});
    return read;
});

const state::Provider<QStringList> customSubjectListProvider([](state::Ref& ref) {
    const state::AsyncValue<QStringList> subjects = ref.watch(customSubjectsProvider);
    // Loading and a missing value both give an empty list; errors were already turned into empty
    // data upstream.
    return subjects.isLoading() ? QStringList() : subjects.valueOr({});
});

const state::Provider<QStringList> homeroomSubjectsProvider([](state::Ref& ref) {
    // The record may be absent here, and homeroomSubjectsFor receives it that way.
    return homeroomSubjectsFor(currentClassInfo(ref), ref.watch(customSubjectListProvider));
});

}  // namespace quillory
