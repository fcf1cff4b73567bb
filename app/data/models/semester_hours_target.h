#pragma once

#include "app/data/models/subject_hours.h"

#include <QVariantMap>

#include <optional>

namespace quillory {

// Hour targets per subject for the two semesters of a school year. Shared by the homeroom targets and
// the homeroom's specialist-taught targets, which are stored alike but in separate documents.
template <typename Self>
struct SemesterHoursTarget {
    SubjectHours semester1;
    SubjectHours semester2;

    // Older documents kept one map "targets": it stands for semester 1 when neither semester key exists.
    static Self fromMap(const QVariantMap& data) {
        Self target;
        target.semester1 = subject_hours::parse(data.value(QStringLiteral("semester1")));
        target.semester2 = subject_hours::parse(data.value(QStringLiteral("semester2")));
        const bool hasSemesterKey =
            data.contains(QStringLiteral("semester1")) || data.contains(QStringLiteral("semester2"));
        const QVariant legacy = data.value(QStringLiteral("targets"));
        if (target.semester1.isEmpty() && target.semester2.isEmpty() && !hasSemesterKey &&
            legacy.typeId() == QMetaType::QVariantMap) {
            target.semester1 = subject_hours::parse(legacy);
        }
        return target;
    }

    QVariantMap toFirestore() const {
        return {{QStringLiteral("semester1"), subject_hours::toVariantMap(semester1)},
                {QStringLiteral("semester2"), subject_hours::toVariantMap(semester2)}};
    }

    Self copyWith(std::optional<SubjectHours> newSemester1,
                  std::optional<SubjectHours> newSemester2 = {}) const {
        Self copy = static_cast<const Self&>(*this);
        if (newSemester1)
            copy.semester1 = *newSemester1;
        if (newSemester2)
            copy.semester2 = *newSemester2;
        return copy;
    }

    // Semester 2 for 2, semester 1 for anything else.
    const SubjectHours& semester(int number) const { return number == 2 ? semester2 : semester1; }
    static QString semesterKey(int number) {
        return number == 2 ? QStringLiteral("semester2") : QStringLiteral("semester1");
    }

    friend bool operator==(const SemesterHoursTarget&, const SemesterHoursTarget&) = default;
};

// The homeroom teacher's targets, against which the class log tallies.
struct SubjectHoursTarget : SemesterHoursTarget<SubjectHoursTarget> {};

// In the homeroom class, the targets of the subjects that specialist teachers teach.
struct SpecialistHoursTarget : SemesterHoursTarget<SpecialistHoursTarget> {};

}  // namespace quillory
