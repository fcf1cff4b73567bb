#pragma once

#include "app/data/models/school_settings.h"
#include "app/data/repositories/settings_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

inline const auto settingsRepositoryProvider =
    state::Provider<std::shared_ptr<SettingsRepository>>([](state::Ref& ref) {
        return std::make_shared<SettingsRepository>(ref.watch(firebaseAuthProvider),
                                                    ref.watch(firestoreProvider));
    });

// The signed-in user's school settings; the defaults while nobody is signed in (also while the sign-in
// state is loading or failed).
Stream<SchoolSettings> watchSchoolSettingsOfSignedInUser(state::Ref& ref);
inline const auto schoolSettingsProvider =
    state::StreamProvider<SchoolSettings>(&watchSchoolSettingsOfSignedInUser);

// The school year of the settings received last; the defaults' year before any arrived.
inline const auto activeSchoolYearProvider = state::Provider<int>([](state::Ref& ref) {
    const std::optional<SchoolSettings> settings = ref.watch(schoolSettingsProvider).value();
    return settings ? settings->schoolYear : SchoolSettings::defaults().schoolYear;
});

// The teacher mode of the settings received last; homeroom before any arrived.
inline const auto teacherModeProvider = state::Provider<TeacherMode>([](state::Ref& ref) {
    const std::optional<SchoolSettings> settings = ref.watch(schoolSettingsProvider).value();
    return settings ? settings->teacherMode : TeacherMode::homeroom;
});

}  // namespace quillory
