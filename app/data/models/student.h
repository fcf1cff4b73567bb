#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A pupil of the homeroom class (students/{id} below the year document).
struct Student {
    QString id;
    QString name;
    int grade = 1;
    int classNumber = 1;
    int number = 1;
    std::optional<QString> photoUrl;
    std::optional<QString> gender;  // "M" or "F"
    std::optional<QDateTime> birthDate;
    std::optional<QString> parentPhone;

    static Student fromFirestore(const QString& id, const QVariantMap& data);
    // The stored fields (not the id); optional ones only when present.
    QVariantMap toFirestore() const;

    friend bool operator==(const Student&, const Student&) = default;
};

}  // namespace quillory
