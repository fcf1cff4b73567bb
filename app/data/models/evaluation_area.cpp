/*
 * Converts one evaluation area to and from its stored map under the keys id, name and order, and
 * makes renamed copies.
 */
#include "app/data/models/evaluation_area.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

// A missing order reads as 0.
EvaluationArea EvaluationArea::fromMap(const QVariantMap& data) {
    return EvaluationArea{
        .id = stored::text(data, QStringLiteral("id")),
        .name = stored::text(data, QStringLiteral("name")),
        .order = stored::integer(data, QStringLiteral("order"), 0),
    };
}

QVariantMap EvaluationArea::toMap() const {
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("order"), order}};
}

// Only the name changes; id and order are kept, so the area keeps its place and the comments
// stored under its id.
EvaluationArea EvaluationArea::copyWith(const QString& newName) const {
    EvaluationArea copy = *this;
    copy.name = newName;
    return copy;
}

}  // namespace quillory
