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

// A specialist teacher's evaluations (users/{uid}/years/{year}/specialistEvaluations) and the read-only
// subject order of their evaluation page (.../specialistSettings/evaluation_ui).
class SpecialistEvaluationRepository {
public:
    SpecialistEvaluationRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    Stream<QList<Evaluation>> watchEvaluations() const;
    Stream<std::optional<Evaluation>> watchBySubject(const QString& subject) const;
    QCoro::Task<> upsertEvaluation(Evaluation evaluation) const;
    Stream<QList<EvaluationResult>> watchResults(const QString& subject) const;
    // Merges one pupil's comment of one area, with the pupil's class.
    QCoro::Task<> updateAreaComment(QString areaId, int classNumber, int grade, QString studentId,
                                    QString subject, QString comment) const;
    Stream<QStringList> watchSubjectOrder() const;

private:
    cloud::CollectionReference evaluations() const;

    YearScope scope_;
};

}  // namespace quillory
