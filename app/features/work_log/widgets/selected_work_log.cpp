/*
 * Reads the selected id and the current value of the full entry list, watching both before any
 * early return, then scans the list for the first entry with that id.
 */
#include "app/features/work_log/widgets/selected_work_log.h"

#include "app/features/work_log/providers/work_log_providers.h"
#include "platform/state/consumer.h"

namespace quillory {

std::optional<WorkLogEntry> watchSelectedWorkLog(state::Consumer& consumer) {
    const std::optional<QString> id = consumer.watch(selectedWorkLogIdProvider);
    const std::optional<QList<WorkLogEntry>> entries = consumer.watch(allWorkLogsProvider).currentValue();
    if (!id || !entries)
        return std::nullopt;
    for (const WorkLogEntry& entry : *entries) {
        if (entry.id == *id)
            return entry;
    }
    return std::nullopt;
}

}  // namespace quillory
