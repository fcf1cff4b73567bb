#pragma once

#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/repositories/evaluation_repository.h"
#include "platform/state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillory {

// The homeroom evaluation page's state. The choices outlive the page; only the page changes them.

extern const state::Provider<std::shared_ptr<EvaluationRepository>> evaluationRepositoryProvider;
// Every plan by subject; one empty list while nobody is signed in.
extern const state::StreamProvider<QList<Evaluation>> allEvaluationsProvider;
// The stored order of the subject list, shared by every school year of the user.
extern const state::StreamProvider<QStringList> subjectOrderProvider;
// The subjects taught in either semester's homeroom timetable; empty while one loads or failed.
extern const state::Provider<QStringList> timetableSubjectsProvider;
extern const state::Provider<QStringList> orderedSubjectsProvider;

extern const state::StateProvider<std::optional<QString>> selectedSubjectProvider;
extern const state::StateProvider<std::optional<QString>> selectedAreaIdProvider;

// The chosen subject's plan (none while it has no stored plan) and its pupils' results.
extern const state::StreamProvider<std::optional<Evaluation>> selectedEvaluationProvider;
extern const state::StreamProvider<QList<EvaluationResult>> selectedEvaluationResultsProvider;

}  // namespace quillory
