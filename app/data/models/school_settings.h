#pragma once

#include "app/data/models/neis_school.h"
#include "app/data/models/teacher_mode.h"

#include <QVariantMap>

#include <optional>

namespace quillory {

// The teacher's school settings (users/{uid}/settings/school), shared by all school years.
struct SchoolSettings {
    int schoolYear = 0;
    std::optional<NeisSchool> school;
    TeacherMode teacherMode = TeacherMode::homeroom;

    // Values to replace; a field left empty is kept (a chosen school cannot be cleared this way).
    struct Changes {
        std::optional<NeisSchool> school;
        std::optional<int> schoolYear;
        std::optional<TeacherMode> teacherMode;
    };

    // A missing school year reads as the current calendar year, a missing or unknown teacher mode as
    // homeroom. A wrongly typed field (a school year that is no number, a teacher mode that is no text,
    // a school that is no map of texts) throws RecordTypeError: the snapshot cannot be read.
    static SchoolSettings fromJson(const QVariantMap& data);
    // A new user's settings: the current year, the previous one in January and February.
    static SchoolSettings defaults();
    QVariantMap toJson() const;
    SchoolSettings copyWith(const Changes& changes) const;

    friend bool operator==(const SchoolSettings&, const SchoolSettings&) = default;
};

}  // namespace quillory
