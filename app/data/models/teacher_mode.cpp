/*
 * Maps teacher modes to and from their stored names. A name that is unknown or missing reads as
 * homeroom.
 */
#include "app/data/models/teacher_mode.h"

namespace quillory {

// A nullopt compares unequal to "specialist", so it also gives homeroom.
TeacherMode teacherModeFromJson(const std::optional<QString>& name) {
    return name == QStringLiteral("specialist") ? TeacherMode::specialist : TeacherMode::homeroom;
}

QString teacherModeName(TeacherMode mode) {
    return mode == TeacherMode::specialist ? QStringLiteral("specialist") : QStringLiteral("homeroom");
}

}  // namespace quillory
