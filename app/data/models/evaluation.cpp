/*
 * Reads and writes a subject's evaluation. The document id is taken as the subject, and the areas
 * are sorted by their order field.
 */
#include "app/data/models/evaluation.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

#include <algorithm>

namespace quillory {

Evaluation Evaluation::empty(const QString& subject) {
    return Evaluation{.subject = subject};
}

Evaluation Evaluation::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

Evaluation Evaluation::fromMap(const QString& subject, const QVariantMap& data) {
    QList<EvaluationArea> areas;
    // List entries that are not maps are skipped.
    for (const QVariant& entry : stored::list(data, QStringLiteral("areas"))) {
        if (entry.typeId() == QMetaType::QVariantMap)
            areas.append(EvaluationArea::fromMap(entry.toMap()));
    }
    // A stable sort keeps areas with equal order in their stored sequence, so reading the same
    // data always gives the same list.
    std::stable_sort(areas.begin(), areas.end(),
                     [](const EvaluationArea& a, const EvaluationArea& b) { return a.order < b.order; });
    return Evaluation{
        .subject = subject,
        .areas = areas,
        .updatedAt = stored::lenientDateTime(data, QStringLiteral("updatedAt")),
    };
}

QVariantMap Evaluation::toFirestore() const {
    QVariantList storedAreas;
    for (const EvaluationArea& area : areas)
        storedAreas.append(area.toMap());
    return {
        {QStringLiteral("subject"), subject},
        {QStringLiteral("areas"), storedAreas},
        {QStringLiteral("updatedAt"), stored::clockNow()},
    };
}

// Keeps subject and updatedAt and replaces only the areas, without sorting them again.
Evaluation Evaluation::copyWith(const QList<EvaluationArea>& newAreas) const {
    Evaluation copy = *this;
    copy.areas = newAreas;
    return copy;
}

}  // namespace quillory
