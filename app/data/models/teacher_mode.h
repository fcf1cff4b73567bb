#pragma once

#include <QString>

#include <optional>

namespace quillory {

enum class TeacherMode { homeroom, specialist };

// The value whose name equals the text exactly; anything else, and none, is homeroom.
TeacherMode teacherModeFromJson(const std::optional<QString>& name);
QString teacherModeName(TeacherMode mode);

}  // namespace quillory
