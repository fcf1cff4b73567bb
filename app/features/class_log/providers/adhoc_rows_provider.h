#pragma once

#include "app/features/class_log/utils/grid_rows.h"
#include "platform/state/state.h"

#include <optional>

namespace quillory {

// The rows added for the shown week, per grid kind. Not stored: it resets when another week is
// selected and goes when no grid or header button of its kind is shown.
extern const state::StateProviderFamily<std::optional<AdhocRows>, AdhocGridKind> adhocAddedRowsProvider;

}  // namespace quillory
