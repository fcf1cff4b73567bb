#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quillory {

// The specialist teacher's subjects, periods per day and the bookkeeping of the classes they named.
struct SpecialistSettings {
    QStringList specialistSubjects;
    std::optional<int> maxPeriods;
    std::optional<int> lastCustomClassNumber;  // the highest custom class number ever given out
    // The last names of removed named custom classes, by class number; written only on removal.
    QMap<int, QString> removedCustomClassNames;

    static SpecialistSettings fromMap(const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SpecialistSettings&, const SpecialistSettings&) = default;
};

}  // namespace quillory
