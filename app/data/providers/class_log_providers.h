#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/repositories/class_log_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/state.h"

#include <QList>

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<ClassLogRepository>> classLogRepositoryProvider;

// The homeroom class log of the selected week; empty while nobody is signed in.
Stream<QList<ClassLogEntry>> watchClassLogsForSelectedWeek(state::Ref& ref);
extern const state::StreamProvider<QList<ClassLogEntry>> classLogsForWeekProvider;

}  // namespace quillory
