/*
 * Handles the homeroom evaluations of one school year by passing the year document's evaluations
 * collection to evaluation_collection, plus a per-user subject order document under settings.
 * Every method rebuilds its path from scope_ when called, and each write takes its reference
 * before its first co_await.
 */
#include "app/data/repositories/evaluation_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/evaluation_collection.h"
#include "app/data/repositories/record_mapping.h"

namespace quillory {

EvaluationRepository::EvaluationRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                           int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("EvaluationRepository")) {}

cloud::CollectionReference EvaluationRepository::evaluations() const {
    // Evaluations hang off scope_.yearDoc(), so they belong to one school year. The order document
    // below hangs off userDoc(), so every school year shares it.
    return scope_.yearDoc().collection(QStringLiteral("evaluations"));
}

cloud::DocumentReference EvaluationRepository::orderDoc() const {
    return scope_.userDoc().collection(QStringLiteral("settings")).doc(QStringLiteral("evaluation_ui"));
}

Stream<QList<Evaluation>> EvaluationRepository::watchEvaluations() const {
    return evaluation_collection::watchEvaluations(evaluations());
}

Stream<std::optional<Evaluation>> EvaluationRepository::watchBySubject(const QString& subject) const {
    return evaluation_collection::watchBySubject(evaluations(), subject);
}

QCoro::Task<> EvaluationRepository::upsertEvaluation(Evaluation evaluation) const {
    auto write = evaluation_collection::upsertEvaluation(evaluations(), std::move(evaluation));
    co_await write;
}

Stream<QList<EvaluationResult>> EvaluationRepository::watchResults(const QString& subject) const {
    return evaluation_collection::watchResults(evaluations(), subject);
}

QCoro::Task<QList<EvaluationResult>> EvaluationRepository::getResults(QString subject) const {
    // This is one read rather than a live stream; later changes to the results are not delivered.
    auto read = evaluation_collection::results(evaluations(), subject).get();
    const cloud::QuerySnapshot snapshot = co_await read;
    co_return recordsOf<EvaluationResult>(snapshot);
}

QCoro::Task<> EvaluationRepository::updateAreaComment(QString areaId, QString studentId, QString subject,
                                                      QString comment) const {
    // No extra fields are passed, so only comments.{areaId} and updatedAt change in the pupil's
    // result document. A merged set creates that document when it does not exist yet.
    auto write = evaluation_collection::mergeComment(
        evaluation_collection::results(evaluations(), subject).doc(studentId), areaId, comment, {});
    co_await write;
}

Stream<QStringList> EvaluationRepository::watchSubjectOrder() const {
    return evaluation_collection::watchSubjectOrder(orderDoc());
}

QCoro::Task<> EvaluationRepository::updateSubjectOrder(QStringList subjects) const {
    const cloud::DocumentReference document = orderDoc();
    // The whole list is written at once, so a reorder replaces the stored order in one write.
    // Thanks to the merge, the other fields of the document stay.
    const QVariantMap data{{QStringLiteral("subjectOrder"), stored::textList(subjects)},
                           {QStringLiteral("updatedAt"), stored::clockNow()}};
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace quillory
