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

inline const auto classLogRepositoryProvider =
    state::Provider<std::shared_ptr<ClassLogRepository>>([](state::Ref& ref) {
        return std::make_shared<ClassLogRepository>(ref.watch(firebaseAuthProvider),
                                                    ref.watch(firestoreProvider),
                                                    ref.watch(activeSchoolYearProvider));
    });

// The homeroom class log of the selected week; empty while nobody is signed in.
Stream<QList<ClassLogEntry>> watchClassLogsForSelectedWeek(state::Ref& ref);
inline const auto classLogsForWeekProvider =
    state::StreamProvider<QList<ClassLogEntry>>(&watchClassLogsForSelectedWeek);

}  // namespace quillory
