/*
 * Wires up the homeroom evaluation page's state. A year-scoped repository feeds streams of plans,
 * subject order and per-subject results, and each stream becomes a single empty value while nobody
 * is signed in. The subject list joins the timetable's subjects with the stored order. The
 * selected subject and area are plain state that starts empty, and the two selected-subject
 * streams re-subscribe whenever the choice changes.
 */
#include "app/features/evaluation/providers/evaluation_providers.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/evaluation/providers/subject_ordering.h"

namespace quillory {

const state::Provider<std::shared_ptr<EvaluationRepository>> evaluationRepositoryProvider(
    &buildYearRepository<EvaluationRepository>);

const state::StreamProvider<QList<Evaluation>> allEvaluationsProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<Evaluation>());
    return ref.watch(evaluationRepositoryProvider)->watchEvaluations();
});

const state::StreamProvider<QStringList> subjectOrderProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QStringList());
    return ref.watch(evaluationRepositoryProvider)->watchSubjectOrder();
});

// Takes the latest timetable value and treats loading or failure as no entries.
const state::Provider<QStringList> timetableSubjectsProvider([](state::Ref& ref) {
    return timetableSubjectsOf(
        ref.watch(timetableBothSemestersProvider).currentValue().value_or(QList<TimetableEntry>()));
});

// Until the stored order arrives, an empty order is passed, so the timetable subjects are ordered
// without any stored order.
const state::Provider<QStringList> orderedSubjectsProvider([](state::Ref& ref) {
    return orderSubjects(ref.watch(timetableSubjectsProvider),
                         ref.watch(subjectOrderProvider).currentValue().value_or(QStringList()));
});

const state::StateProvider<std::optional<QString>> selectedSubjectProvider([](state::Ref&) {
    return std::optional<QString>();
});

const state::StateProvider<std::optional<QString>> selectedAreaIdProvider([](state::Ref&) {
    return std::optional<QString>();
});

// With no subject chosen, this yields one empty value and queries no repository.
const state::StreamProvider<std::optional<Evaluation>> selectedEvaluationProvider([](state::Ref& ref) {
    const std::optional<QString> subject = ref.watch(selectedSubjectProvider);
    if (!subject || !isSignedIn(ref))
        return state::streamOf(std::optional<Evaluation>());
    return ref.watch(evaluationRepositoryProvider)->watchBySubject(*subject);
});

const state::StreamProvider<QList<EvaluationResult>> selectedEvaluationResultsProvider([](state::Ref& ref) {
    const std::optional<QString> subject = ref.watch(selectedSubjectProvider);
    if (!subject || !isSignedIn(ref))
        return state::streamOf(QList<EvaluationResult>());
    return ref.watch(evaluationRepositoryProvider)->watchResults(*subject);
});

}  // namespace quillory
