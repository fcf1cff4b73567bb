/*
 * Reads and writes one pupil's comments in a subject. The document id becomes studentId, and the
 * field "comments" maps area id to comment text. fromFirestore hands off to fromMap, and
 * toFirestore writes the same nested map back, so studentId is never stored as a field.
 */
#include "app/data/models/evaluation_result.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

EvaluationResult EvaluationResult::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

EvaluationResult EvaluationResult::fromMap(const QString& studentId, const QVariantMap& data) {
    EvaluationResult result{.studentId = studentId};
    const QVariantMap comments = stored::map(data, QStringLiteral("comments"));
    for (auto entry = comments.cbegin(); entry != comments.cend(); ++entry) {
        result.comments.insert(entry.key(), stored::asText(entry.value()));
    }
    return result;
}

QVariantMap EvaluationResult::toFirestore() const {
    QVariantMap stored;
    for (auto entry = comments.cbegin(); entry != comments.cend(); ++entry)
        stored.insert(entry.key(), entry.value());
    return {{QStringLiteral("comments"), stored}};
}

}  // namespace quillory
