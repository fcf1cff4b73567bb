/*
 * Builds the settings repository and the NEIS key store from their sources, and derives a school
 * settings stream from the sign-in state. The school year and the teacher mode are read off that
 * stream's latest value. Because the stream provider watches the sign-in state, it re-runs when
 * the user signs in or out and switches between the repository's stream and the defaults.
 */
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

const state::Provider<std::shared_ptr<SettingsRepository>> settingsRepositoryProvider([](state::Ref& ref) {
    return std::make_shared<SettingsRepository>(ref.watch(firebaseAuthProvider),
                                                ref.watch(firestoreProvider));
});

const state::Provider<std::shared_ptr<NeisKeyStore>> neisKeyStoreProvider([](state::Ref& ref) {
    return std::make_shared<NeisKeyStore>(ref.watch(sharedPreferencesProvider));
});

const state::StreamProvider<SchoolSettings> schoolSettingsProvider(&watchSchoolSettingsOfSignedInUser);

const state::Provider<int> activeSchoolYearProvider([](state::Ref& ref) {
    // value() is empty while the first settings load, or when the stream failed before delivering
    // any. Either case falls back below.
    const std::optional<SchoolSettings> settings = ref.watch(schoolSettingsProvider).value();
    return settings ? settings->schoolYear : SchoolSettings::defaults().schoolYear;
});

const state::Provider<TeacherMode> teacherModeProvider([](state::Ref& ref) {
    const std::optional<SchoolSettings> settings = ref.watch(schoolSettingsProvider).value();
    // Homeroom is the fallback here, not the defaults' teacher mode.
    return settings ? settings->teacherMode : TeacherMode::homeroom;
});

}  // namespace quillory
