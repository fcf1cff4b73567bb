#pragma once

#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/models/specialist_class.h"
#include "app/data/repositories/specialist_evaluation_repository.h"
#include "platform/state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillory {

// A specialist teacher's class, as the evaluation page chooses it.
struct EvalClassKey {
    int classNumber = 0;
    int grade = 0;

    friend bool operator==(const EvalClassKey&, const EvalClassKey&) = default;
};

// The class a subject view shows: the chosen one while it is still taught, else the first; none without
// classes.
std::optional<EvalClassKey> effectiveClassKey(const QList<SpecialistClass>& classes,
                                              const std::optional<EvalClassKey>& chosen);

extern const state::Provider<std::shared_ptr<SpecialistEvaluationRepository>>
    specialistEvaluationRepositoryProvider;
extern const state::StreamProvider<QList<Evaluation>> allSpecialistEvaluationsProvider;
extern const state::StreamProvider<QStringList> specialistEvaluationSubjectOrderProvider;
// The teacher's subjects as stored, in the stored order, the rest ascending.
extern const state::Provider<QStringList> orderedSpecialistEvaluationSubjectsProvider;

extern const state::StateProvider<std::optional<QString>> selectedSpecialistSubjectProvider;
extern const state::StateProvider<std::optional<QString>> selectedSpecialistAreaIdProvider;
extern const state::StateProvider<std::optional<EvalClassKey>> selectedSpecialistEvalClassProvider;

extern const state::StreamProvider<std::optional<Evaluation>> selectedSpecialistEvaluationProvider;
// The results of every class of the chosen subject.
extern const state::StreamProvider<QList<EvaluationResult>> selectedSpecialistEvaluationResultsProvider;

}  // namespace quillory
