/*
 * Provides the three hour-target repositories of the school year and a live stream of each target.
 * All three streams go through one helper that gates on sign-in. The hour-target fields' save
 * delay is also set here, as a provider so that it can be overridden.
 */
#include "app/features/class_management/providers/hours_target_providers.h"

#include "app/data/providers/shared_data_providers.h"

namespace quillory {

namespace {

// The repository's live target, or a single empty target while nobody is signed in.
template <typename Target, typename Repository>
Stream<Target> watchTarget(state::Ref& ref, const state::Provider<std::shared_ptr<Repository>>& repository) {
    // Signed out, the stream emits a default-constructed target once and never reaches the
    // repository.
    if (!isSignedIn(ref))
        return state::streamOf(Target{});
    // Watching the repository provider restarts this stream whenever the repository is rebuilt.
    return ref.watch(repository)->watch();
}

}  // namespace

const state::Provider<std::shared_ptr<SubjectHoursRepository>> subjectHoursRepoProvider(
    &buildYearRepository<SubjectHoursRepository>);

const state::Provider<std::shared_ptr<SpecialistHoursRepository>> specialistHoursRepoProvider(
    &buildYearRepository<SpecialistHoursRepository>);

const state::Provider<std::shared_ptr<SpecialistTeacherHoursRepository>> specialistTeacherHoursRepoProvider(
    &buildYearRepository<SpecialistTeacherHoursRepository>);

const state::StreamProvider<SubjectHoursTarget> subjectHoursProvider([](state::Ref& ref) {
    return watchTarget<SubjectHoursTarget>(ref, subjectHoursRepoProvider);
});

const state::StreamProvider<SpecialistHoursTarget> specialistHoursProvider([](state::Ref& ref) {
    return watchTarget<SpecialistHoursTarget>(ref, specialistHoursRepoProvider);
});

const state::StreamProvider<SpecialistTeacherHoursTarget> specialistTeacherHoursProvider([](state::Ref& ref) {
    return watchTarget<SpecialistTeacherHoursTarget>(ref, specialistTeacherHoursRepoProvider);
});

const state::Provider<std::chrono::milliseconds> hoursSaveDelayProvider([](state::Ref&) {
    // The fields save 600 ms after the last keystroke.
    return std::chrono::milliseconds(600);
});

}  // namespace quillory
