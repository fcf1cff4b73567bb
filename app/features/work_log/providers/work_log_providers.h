#pragma once

#include "app/data/models/work_log_entry.h"
#include "app/features/work_log/data/work_log_category_repository.h"
#include "platform/state/state.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillory {

// The work log's choices. They outlive the page and a sign-out, but a different user signing in starts
// them afresh: another teacher's search or filter would hide the new user's entries.
extern const state::StateProvider<QString> workLogSearchQueryProvider;
// None lists every category; the empty text lists the entries without one.
extern const state::StateProvider<std::optional<QString>> workLogCategoryFilterProvider;
extern const state::StateProvider<bool> workLogIncludeCompletedProvider;
extern const state::StateProvider<std::optional<QString>> selectedWorkLogIdProvider;

// Every entry of the active school year, newest first; one empty list while nobody is signed in.
extern const state::StreamProvider<QList<WorkLogEntry>> allWorkLogsProvider;
// The entries the page lists: the last list delivered, filtered by the choices above.
extern const state::Provider<QList<WorkLogEntry>> filteredWorkLogsProvider;

// The user's category names; one empty list while nobody is signed in.
extern const state::StreamProvider<QStringList> workLogCategoriesProvider;
// Open entries per category of the last list delivered, whatever the choices.
extern const state::Provider<QMap<QString, int>> workLogCategoryCountsProvider;
// None while nobody is signed in; read it at the moment of a write.
extern const state::Provider<std::shared_ptr<WorkLogCategoryRepository>> workLogCategoryRepositoryProvider;

}  // namespace quillory
