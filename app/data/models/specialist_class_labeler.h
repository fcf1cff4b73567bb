#pragma once

#include "app/data/models/specialist_class.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

namespace quillory {

// The one place that turns a (grade, class number) pair into the label shown everywhere.
class SpecialistClassLabeler {
public:
    SpecialistClassLabeler() = default;
    explicit SpecialistClassLabeler(const QList<SpecialistClass>& classes,
                                    const QMap<int, QString>& removedCustomNames = {});

    std::optional<QString> nameOf(int grade, int classNumber) const;
    QString label(int grade, int classNumber) const;
    QString compact(int grade, int classNumber) const;

private:
    QMap<QPair<int, int>, QString> names_;
};

}  // namespace quillory
