/*
 * Keeps the theme mode and the two sidebar flags in the preferences store. Each notifier's build
 * reads its stored value. setMode and toggle set the new state first and then await the write, so
 * a write that fails reaches the caller only after the state has already changed.
 */
#include "app/features/home/providers/shell_state_providers.h"

#include "app/features/auth/providers/auth_providers.h"
#include "platform/prefs/preferences_store.h"

namespace quillory {
namespace {

const QString kThemeModeKey = QStringLiteral("theme_mode");

}  // namespace

AppThemeMode themeModeIn(const prefs::PreferencesStore& preferences) {
    return themeModeFromName(preferences.getString(kThemeModeKey));
}

AppThemeMode ThemeModeNotifier::build() {
    return themeModeIn(*ref().read(sharedPreferencesProvider));
}

QCoro::Task<> ThemeModeNotifier::setMode(AppThemeMode mode) {
    setState(mode);
    auto store = ref().read(sharedPreferencesProvider);
    auto writing = store->setString(kThemeModeKey, themeModeName(mode));
    co_await writing;
}

bool SidebarCollapsedNotifier::build() {
    // A missing flag falls back to whenMissing_, which is true for the left sidebar and false for
    // the right.
    return ref().read(sharedPreferencesProvider)->getBool(key_).value_or(whenMissing_);
}

QCoro::Task<> SidebarCollapsedNotifier::toggle() {
    const bool collapsed = !state();
    setState(collapsed);
    auto store = ref().read(sharedPreferencesProvider);
    auto writing = store->setBool(key_, collapsed);
    co_await writing;
}

const state::NotifierProvider<ThemeModeNotifier> themeModeProvider;

const state::NotifierProvider<LeftSidebarCollapsedNotifier> leftSidebarCollapsedProvider;

const state::NotifierProvider<RightSidebarCollapsedNotifier> rightSidebarCollapsedProvider;

}  // namespace quillory
