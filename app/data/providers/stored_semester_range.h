#pragma once

#include "app/data/models/semester_range.h"
#include "app/data/models/semester_settings.h"

#include <optional>

namespace quillory {

// The stored dates of a semester (2, or 1 for any other number); none with an unset date (the epoch
// instant) or an end before the start.
std::optional<SemesterRange> storedSemesterRange(const SemesterSettings& settings, int semester);

}  // namespace quillory
