#pragma once

#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "platform/cloud/database.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>

namespace quillory::evaluation_collection {

// What the homeroom and the specialist evaluations share: one document per subject in a collection,
// with the pupils' results below it, and a subject order document.

Stream<QList<Evaluation>> watchEvaluations(const cloud::CollectionReference& evaluations);
Stream<std::optional<Evaluation>> watchBySubject(const cloud::CollectionReference& evaluations,
                                                 const QString& subject);
// Merges the plan; its areas replace the stored list whole.
QCoro::Task<> upsertEvaluation(cloud::CollectionReference evaluations, Evaluation evaluation);
cloud::CollectionReference results(const cloud::CollectionReference& evaluations, const QString& subject);
Stream<QList<EvaluationResult>> watchResults(const cloud::CollectionReference& evaluations,
                                             const QString& subject);
// Merges one comment into a pupil's result, with the extra fields given, stamped with the device clock.
QCoro::Task<> mergeComment(cloud::DocumentReference result, QString areaId, QString comment,
                           QVariantMap extraFields);
// The texts of "subjectOrder"; empty when the document or field is missing or not a list.
Stream<QStringList> watchSubjectOrder(const cloud::DocumentReference& orderDocument);

}  // namespace quillory::evaluation_collection
