#pragma once

#include "app/data/models/evaluation_area.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// The evaluation plan of one subject (the document is named by the subject).
struct Evaluation {
    QString subject;
    QList<EvaluationArea> areas;  // by order
    std::optional<QDateTime> updatedAt;

    static Evaluation empty(const QString& subject);
    static Evaluation fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static Evaluation fromMap(const QString& subject, const QVariantMap& data);
    // Stamps updatedAt with the device clock when the map is built.
    QVariantMap toFirestore() const;
    Evaluation copyWith(const QList<EvaluationArea>& newAreas) const;

    friend bool operator==(const Evaluation&, const Evaluation&) = default;
};

}  // namespace quillory
