#pragma once

#include "app/data/models/subject_hours.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// A specialist teacher's targets per class ("<grade>_<classNumber>") and subject, per semester.
struct SpecialistTeacherHoursTarget {
    using ByClass = QMap<QString, SubjectHours>;

    ByClass semester1;
    ByClass semester2;

    static SpecialistTeacherHoursTarget empty() { return {}; }
    static SpecialistTeacherHoursTarget fromMap(const QVariantMap& data);
    QVariantMap toFirestore() const;

    // Semester 2 for 2, semester 1 for anything else.
    std::optional<int> targetFor(int grade, int classNumber, int semester, const QString& subject) const;

    friend bool operator==(const SpecialistTeacherHoursTarget&,
                           const SpecialistTeacherHoursTarget&) = default;
};

}  // namespace quillory
