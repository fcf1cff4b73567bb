#include "app/features/settings/providers/settings_providers.h"

namespace quillory {

Stream<SchoolSettings> watchSchoolSettingsOfSignedInUser(state::Ref& ref) {
    const state::AsyncValue<std::optional<cloud::AuthUser>> authState = ref.watch(authStateProvider);
    const bool signedIn = authState.kind() == state::AsyncValue<std::optional<cloud::AuthUser>>::Kind::data &&
                          signedInUid(authState).has_value();
    if (!signedIn)
        return state::streamOf(SchoolSettings::defaults());
    return ref.watch(settingsRepositoryProvider)->watchSchoolSettings();
}

}  // namespace quillory
