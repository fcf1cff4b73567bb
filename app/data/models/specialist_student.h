#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// A pupil of one of the specialist teacher's classes.
struct SpecialistStudent {
    QString id;  // "<grade>_<classNumber>_<number>", not stored as a field
    int grade = 0;
    int classNumber = 0;
    int number = 0;
    QString name;
    std::optional<QString> gender;  // "M" or "F"

    static QString makeId(int grade, int classNumber, int number);

    static SpecialistStudent fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static SpecialistStudent fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SpecialistStudent&, const SpecialistStudent&) = default;
};

}  // namespace quillory
