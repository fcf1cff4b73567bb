/*
 * Stateless helpers over an evaluations collection that the caller passes in. Plans are documents
 * keyed by subject, each subject has a results subcollection whose document ids come from the
 * caller, and the subject order lives in a separate document. The repositories choose the paths;
 * these helpers only read, map and merge.
 */
#include "app/data/repositories/evaluation_collection.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"

namespace quillory::evaluation_collection {

Stream<QList<Evaluation>> watchEvaluations(const cloud::CollectionReference& evaluations) {
    return evaluations.snapshots().map([](const cloud::QuerySnapshot& snapshot) {
        // Sorting uses QString's operator<, which compares code units rather than locale order.
        return sortedRecordsOf<Evaluation>(
            snapshot, [](const Evaluation& a, const Evaluation& b) { return a.subject < b.subject; });
    });
}

Stream<std::optional<Evaluation>> watchBySubject(const cloud::CollectionReference& evaluations,
                                                 const QString& subject) {
    // The subject string is the document id, the same id that upsertEvaluation writes to.
    return evaluations.doc(subject).snapshots().map(optionalRecordOf<Evaluation>);
}

QCoro::Task<> upsertEvaluation(cloud::CollectionReference evaluations, Evaluation evaluation) {
    const cloud::DocumentReference document = evaluations.doc(evaluation.subject);
    const QVariantMap data = evaluation.toFirestore();
    // With merge, fields absent from toFirestore() stay as they are, while any array it contains
    // replaces the stored array whole.
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

cloud::CollectionReference results(const cloud::CollectionReference& evaluations, const QString& subject) {
    return evaluations.doc(subject).collection(QStringLiteral("results"));
}

Stream<QList<EvaluationResult>> watchResults(const cloud::CollectionReference& evaluations,
                                             const QString& subject) {
    return results(evaluations, subject).snapshots().map(recordsOf<EvaluationResult>);
}

QCoro::Task<> mergeComment(cloud::DocumentReference result, QString areaId, QString comment,
                           QVariantMap extraFields) {
    // The extra fields go in first, so any "comments" or "updatedAt" key among them is overwritten
    // by the two inserts below.
    QVariantMap data = extraFields;
    // Under merge, the nested map replaces only this area. Stored comments {a1: "x", a2: "y"} with
    // areaId a2 and comment "z" become {a1: "x", a2: "z"}.
    data.insert(QStringLiteral("comments"), QVariantMap{{areaId, comment}});
    // The time comes from the device clock, not a server timestamp.
    data.insert(QStringLiteral("updatedAt"), stored::clockNow());
    auto write = result.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

Stream<QStringList> watchSubjectOrder(const cloud::DocumentReference& orderDocument) {
    return orderDocument.snapshots().map([](const cloud::DocumentSnapshot& snapshot) {
        QStringList order;
        const QVariant subjects = snapshot.get(QStringLiteral("subjectOrder"));
        if (subjects.typeId() != QMetaType::QVariantList)
            return order;
        for (const QVariant& subject : subjects.toList()) {
            // Entries that are not text are skipped: ["Math", 3, "Art"] gives ["Math", "Art"].
            if (stored::isText(subject))
                order.append(subject.toString());
        }
        return order;
    });
}

}  // namespace quillory::evaluation_collection
