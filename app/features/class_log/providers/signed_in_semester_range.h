#pragma once

#include "app/data/models/semester_range.h"
#include "platform/state/state.h"

#include <optional>

namespace quillory {

// The current semester's range while somebody is signed in, none otherwise. It watches the user and the
// range, so that a live query built on it is opened again for a new user or a new range (and only then).
std::optional<SemesterRange> signedInSemesterRange(state::Ref& ref);

}  // namespace quillory
