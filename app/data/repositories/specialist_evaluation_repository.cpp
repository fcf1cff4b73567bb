/*
 * Points the shared evaluation_collection helpers at one school year's specialistEvaluations
 * collection, so this class only decides where the specialist teacher's evaluations, per-subject
 * results and comments are stored. The subject order comes from the evaluation_ui document under
 * specialistSettings; it is only watched and never written here.
 */
#include "app/data/repositories/specialist_evaluation_repository.h"

#include "app/data/repositories/evaluation_collection.h"

namespace quillory {

SpecialistEvaluationRepository::SpecialistEvaluationRepository(cloud::AuthClient* auth,
                                                               cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SpecialistEvaluationRepository")) {}

cloud::CollectionReference SpecialistEvaluationRepository::evaluations() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("specialistEvaluations"));
}

Stream<QList<Evaluation>> SpecialistEvaluationRepository::watchEvaluations() const {
    return evaluation_collection::watchEvaluations(evaluations());
}

Stream<std::optional<Evaluation>> SpecialistEvaluationRepository::watchBySubject(
    const QString& subject) const {
    return evaluation_collection::watchBySubject(evaluations(), subject);
}

QCoro::Task<> SpecialistEvaluationRepository::upsertEvaluation(Evaluation evaluation) const {
    auto write = evaluation_collection::upsertEvaluation(evaluations(), std::move(evaluation));
    co_await write;
}

Stream<QList<EvaluationResult>> SpecialistEvaluationRepository::watchResults(const QString& subject) const {
    return evaluation_collection::watchResults(evaluations(), subject);
}

QCoro::Task<> SpecialistEvaluationRepository::updateAreaComment(QString areaId, int classNumber, int grade,
                                                                QString studentId, QString subject,
                                                                QString comment) const {
    // Grade and class number are passed to mergeComment with the comment, so the pupil's class
    // goes into the result document too. That document is picked by studentId under the subject's
    // results.
    const QVariantMap pupilClass{{QStringLiteral("grade"), grade},
                                 {QStringLiteral("classNumber"), classNumber}};
    auto write = evaluation_collection::mergeComment(
        evaluation_collection::results(evaluations(), subject).doc(studentId), areaId, comment, pupilClass);
    co_await write;
}

Stream<QStringList> SpecialistEvaluationRepository::watchSubjectOrder() const {
    // The evaluation_ui reference is built on each call straight from explicitYearDoc, since no
    // other method here needs it.
    return evaluation_collection::watchSubjectOrder(scope_.explicitYearDoc()
                                                        .collection(QStringLiteral("specialistSettings"))
                                                        .doc(QStringLiteral("evaluation_ui")));
}

}  // namespace quillory
