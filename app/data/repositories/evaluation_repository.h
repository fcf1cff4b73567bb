#pragma once

#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>

namespace quillory {

// The homeroom evaluations (evaluations below the year document) and the page's subject order
// (users/{uid}/settings/evaluation_ui, per user).
class EvaluationRepository {
public:
    EvaluationRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All plans by subject.
    Stream<QList<Evaluation>> watchEvaluations() const;
    Stream<std::optional<Evaluation>> watchBySubject(const QString& subject) const;
    QCoro::Task<> upsertEvaluation(Evaluation evaluation) const;
    Stream<QList<EvaluationResult>> watchResults(const QString& subject) const;
    QCoro::Task<QList<EvaluationResult>> getResults(QString subject) const;
    // Merges one pupil's comment of one area; the pupil's other areas stay.
    QCoro::Task<> updateAreaComment(QString areaId, QString studentId, QString subject,
                                    QString comment) const;
    Stream<QStringList> watchSubjectOrder() const;
    QCoro::Task<> updateSubjectOrder(QStringList subjects) const;

private:
    cloud::CollectionReference evaluations() const;
    cloud::DocumentReference orderDoc() const;

    YearScope scope_;
};

}  // namespace quillory
