#include "app/features/class_log/providers/adhoc_rows_provider.h"

#include "app/data/providers/semester_providers.h"

namespace quillory {

const state::StateProviderFamily<std::optional<AdhocRows>, AdhocGridKind> adhocAddedRowsProvider =
    state::StateProviderFamily<std::optional<AdhocRows>, AdhocGridKind>::autoDispose(
        [](state::Ref& ref, const AdhocGridKind&) -> std::optional<AdhocRows> {
            // Watching the week rebuilds the state, so another week starts without added rows.
            ref.watch(selectedWeekProvider);
            return std::nullopt;
        });

}  // namespace quillory
