/*
 * Filters and orders work-log entries for the list, and counts open entries per category for the
 * category picker.
 */
#include "app/features/work_log/utils/work_log_filter.h"

#include "app/core/utils/unicode_trim.h"

#include <algorithm>

namespace quillory {

QList<WorkLogEntry> filterWorkLogs(const QList<WorkLogEntry>& entries, const WorkLogFilter& filter) {
    // A search of only white space gives an empty needle and keeps every entry.
    const QString needle = unicodeTrimmed(filter.search).toLower();
    QList<WorkLogEntry> kept;
    for (const WorkLogEntry& entry : entries) {
        if (!filter.includeCompleted && entry.isCompleted)
            continue;
        if (filter.category && *filter.category != entry.category)
            continue;
        if (!needle.isEmpty() &&
            !(entry.title + QLatin1Char('\n') + entry.content).toLower().contains(needle)) {
            continue;
        }
        kept.append(entry);
    }
    // Open entries come first, each group newest first. Entries with equal creation times keep the
    // input order because the sort is stable.
    std::stable_sort(kept.begin(), kept.end(), [](const WorkLogEntry& a, const WorkLogEntry& b) {
        if (a.isCompleted != b.isCompleted)
            return !a.isCompleted;
        return a.createdAt > b.createdAt;
    });
    return kept;
}

QMap<QString, int> openCountsByCategory(const QList<WorkLogEntry>& entries) {
    QMap<QString, int> counts;
    for (const WorkLogEntry& entry : entries) {
        if (!entry.isCompleted)
            ++counts[entry.category];
    }
    return counts;
}

}  // namespace quillory
