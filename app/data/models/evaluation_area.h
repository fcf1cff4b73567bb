#pragma once

#include <QString>
#include <QVariantMap>

namespace quillory {

// One area of a subject's evaluation plan; ids are "area_" + microseconds since the epoch.
struct EvaluationArea {
    QString id;
    QString name;
    int order = 0;

    static EvaluationArea fromMap(const QVariantMap& data);
    QVariantMap toMap() const;
    EvaluationArea copyWith(const QString& newName) const;

    friend bool operator==(const EvaluationArea&, const EvaluationArea&) = default;
};

}  // namespace quillory
