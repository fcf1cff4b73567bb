#pragma once

#include "app/data/models/work_log_entry.h"

#include <optional>

namespace quillory {

namespace state {
class Consumer;
}

// The selected entry as the current list holds it; none without a selection, while the list of the
// current user and year has not arrived (an entry kept from a previous year must not be written), or
// when no entry has that id.
std::optional<WorkLogEntry> watchSelectedWorkLog(state::Consumer& consumer);

}  // namespace quillory
