#pragma once

#include "app/data/models/class_info.h"

#include <QStringList>

#include <optional>

namespace quillory {

// The homeroom class's subjects as every subject list of the homeroom offers them: a custom class's own
// choice (with own subjects created since it was saved), else the grade band's subjects (grade 5 without
// a record) followed by the own subjects.
QStringList homeroomSubjectsFor(const std::optional<ClassInfo>& info, const QStringList& ownSubjects);

}  // namespace quillory
