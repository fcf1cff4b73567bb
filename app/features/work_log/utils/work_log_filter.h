#pragma once

#include "app/data/models/work_log_entry.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace quillory {

// What the work-log list shows of all entries.
struct WorkLogFilter {
    std::optional<QString> category;  // none: every category; the empty text: entries without one
    bool includeCompleted = true;
    QString search;  // as typed
};

// The entries the filter keeps, open ones first, each group newest first. The search ignores Latin case
// and surrounding white space, and looks in the title and body joined by a line break.
QList<WorkLogEntry> filterWorkLogs(const QList<WorkLogEntry>& entries, const WorkLogFilter& filter);

// The number of open entries under each category (the empty text for none); no key without open entries.
QMap<QString, int> openCountsByCategory(const QList<WorkLogEntry>& entries);

}  // namespace quillory
