#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quillory {

// The homeroom class of one school year (classInfo/current below the year document).
struct ClassInfo {
    static constexpr int kCustomGrade = 99;

    int grade = 1;
    int classNumber = 1;
    std::optional<int> year;
    std::optional<int> maxPeriods;
    std::optional<QString> customName;
    std::optional<QStringList> customSubjects;
    std::optional<QStringList> customKnownMine;

    bool isCustom() const { return grade == kCustomGrade; }
    // "3학년 2반"; a custom class's trimmed name, else "우리 반".
    QString label() const;
    // The class in exported file names: "3학년2반"; a custom class's label made safe for a file name.
    QString fileTag() const;
    int effectiveMaxPeriods() const;

    // Malformed stored values read as the field defaults.
    static ClassInfo fromFirestore(const QVariantMap& data);
    // Present fields only, plus updatedAt as the server time.
    QVariantMap toFirestore() const;

    friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};

}  // namespace quillory
