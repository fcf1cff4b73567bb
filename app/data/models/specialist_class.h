#pragma once

#include <QString>
#include <QVariantMap>

#include <compare>
#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// A class the specialist teacher teaches; grade 99 marks a class the teacher named (numbered from 1).
struct SpecialistClass {
    static constexpr int customGrade = 99;

    QString id;  // "<grade>_<classNumber>", not stored as a field
    int grade = 0;
    int classNumber = 0;
    std::optional<QString> name;  // trimmed, never empty

    // "<grade>_<classNumber>"; the same two-number form names timetable cells "<weekday>_<period>".
    static QString makeId(int grade, int classNumber);
    // By grade, then class number; custom classes therefore follow grade 6.
    static std::strong_ordering compare(const SpecialistClass& a, const SpecialistClass& b);
    static QString labelFor(int grade, int classNumber, const std::optional<QString>& name = std::nullopt);
    static QString compactLabelFor(int grade, int classNumber,
                                   const std::optional<QString>& name = std::nullopt);

    static SpecialistClass fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static SpecialistClass fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const SpecialistClass&, const SpecialistClass&) = default;
};

}  // namespace quillory
