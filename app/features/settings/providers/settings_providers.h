#pragma once

#include "app/data/models/school_settings.h"
#include "app/data/repositories/neis_key_store.h"
#include "app/data/repositories/settings_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<SettingsRepository>> settingsRepositoryProvider;

// The NEIS Open API key of this computer, kept in the preferences.
extern const state::Provider<std::shared_ptr<NeisKeyStore>> neisKeyStoreProvider;

// The signed-in user's school settings; the defaults while nobody is signed in (also while the sign-in
// state is loading or failed).
Stream<SchoolSettings> watchSchoolSettingsOfSignedInUser(state::Ref& ref);
extern const state::StreamProvider<SchoolSettings> schoolSettingsProvider;

// The school year of the settings received last; the defaults' year before any arrived.
extern const state::Provider<int> activeSchoolYearProvider;

// The teacher mode of the settings received last; homeroom before any arrived.
extern const state::Provider<TeacherMode> teacherModeProvider;

}  // namespace quillory
