#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// One pupil's comments in one subject, by area id (the document is named by the pupil's id).
struct EvaluationResult {
    QString studentId;
    QMap<QString, QString> comments;

    static EvaluationResult fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static EvaluationResult fromMap(const QString& studentId, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const EvaluationResult&, const EvaluationResult&) = default;
};

}  // namespace quillory
