#pragma once

#include "app/core/services/phase95_migration_service.h"
#include "app/features/auth/providers/auth_providers.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<Phase95MigrationService>> phase95MigrationServiceProvider;

// Runs the legacy-data migration at every sign-in while the home shell watches it, into the school year
// of the user's own settings once they have arrived. A later change of the year does not start it again.
// Nothing runs while nobody watches: the sign-up's sign-in, signed straight out again, reaches no shell.
// True once a run has ended; false when nobody is signed in (or another sign-in came first).
QCoro::Task<bool> migrateAfterSignIn(state::Ref& ref);
extern const state::FutureProvider<bool> phase95MigrationProvider;

}  // namespace quillory
