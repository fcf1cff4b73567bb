/*
 * Mirrors the homeroom evaluation state for specialist teachers, backed by its own year-scoped
 * repository. Subjects come from the specialist subject list instead of a timetable. It adds a
 * chosen class, which effectiveClassKey checks against the teacher's classes, so a stale choice
 * falls back to the first class. The streams yield empty values while signed out or while no
 * subject is chosen.
 */
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/evaluation/providers/subject_ordering.h"

#include <algorithm>

namespace quillory {

std::optional<EvalClassKey> effectiveClassKey(const QList<SpecialistClass>& classes,
                                              const std::optional<EvalClassKey>& chosen) {
    // No classes means no key, even when one was chosen.
    if (classes.isEmpty())
        return std::nullopt;
    // A chosen key is kept only while some class has the same grade and class number.
    if (chosen && std::any_of(classes.cbegin(), classes.cend(), [&](const SpecialistClass& c) {
            return c.grade == chosen->grade && c.classNumber == chosen->classNumber;
        }))
        return chosen;
    // Otherwise the first class in list order is used; for example, classes (grade 3, class 2) and
    // (grade 4, class 1) with a chosen (grade 5, class 1) give grade 3, class 2. The braces follow
    // field order: class number, then grade.
    return EvalClassKey{classes.first().classNumber, classes.first().grade};
}

const state::Provider<std::shared_ptr<SpecialistEvaluationRepository>> specialistEvaluationRepositoryProvider(
    &buildYearRepository<SpecialistEvaluationRepository>);

const state::StreamProvider<QList<Evaluation>> allSpecialistEvaluationsProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<Evaluation>());
    return ref.watch(specialistEvaluationRepositoryProvider)->watchEvaluations();
});

const state::StreamProvider<QStringList> specialistEvaluationSubjectOrderProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QStringList());
    return ref.watch(specialistEvaluationRepositoryProvider)->watchSubjectOrder();
});

// Loading or failed sources count as empty lists.
const state::Provider<QStringList> orderedSpecialistEvaluationSubjectsProvider([](state::Ref& ref) {
    return orderSubjects(
        ref.watch(specialistSubjectsProvider).currentValue().value_or(QStringList()),
        ref.watch(specialistEvaluationSubjectOrderProvider).currentValue().value_or(QStringList()));
});

const state::StateProvider<std::optional<QString>> selectedSpecialistSubjectProvider([](state::Ref&) {
    return std::optional<QString>();
});

const state::StateProvider<std::optional<QString>> selectedSpecialistAreaIdProvider([](state::Ref&) {
    return std::optional<QString>();
});

// Starts with no choice, which effectiveClassKey resolves to the first class.
const state::StateProvider<std::optional<EvalClassKey>> selectedSpecialistEvalClassProvider([](state::Ref&) {
    return std::optional<EvalClassKey>();
});

const state::StreamProvider<std::optional<Evaluation>> selectedSpecialistEvaluationProvider(
    [](state::Ref& ref) {
        const std::optional<QString> subject = ref.watch(selectedSpecialistSubjectProvider);
        if (!subject || !isSignedIn(ref))
            return state::streamOf(std::optional<Evaluation>());
        return ref.watch(specialistEvaluationRepositoryProvider)->watchBySubject(*subject);
    });

// Depends only on the subject choice, so changing the class does not re-subscribe this stream.
const state::StreamProvider<QList<EvaluationResult>> selectedSpecialistEvaluationResultsProvider(
    [](state::Ref& ref) {
        const std::optional<QString> subject = ref.watch(selectedSpecialistSubjectProvider);
        if (!subject || !isSignedIn(ref))
            return state::streamOf(QList<EvaluationResult>());
        return ref.watch(specialistEvaluationRepositoryProvider)->watchResults(*subject);
    });

}  // namespace quillory
