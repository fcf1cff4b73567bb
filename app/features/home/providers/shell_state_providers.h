#pragma once

#include "app/core/theme/app_theme_mode.h"
#include "platform/state/notifier_provider.h"

#include <QCoroTask>
#include <QString>

namespace quillory {

namespace prefs {
class PreferencesStore;
}

// The theme mode stored in the preferences (dark when missing or unknown).
AppThemeMode themeModeIn(const prefs::PreferencesStore& preferences);

// The chosen theme mode, kept in the preferences store under "theme_mode" (dark when missing or unknown).
class ThemeModeNotifier : public state::Notifier<AppThemeMode> {
public:
    AppThemeMode build() override;
    // Changes the mode at once, then stores it; a failed write reaches the caller, the mode stays.
    QCoro::Task<> setMode(AppThemeMode mode);
};

// Whether a sidebar is collapsed, kept in the preferences store under its key.
class SidebarCollapsedNotifier : public state::Notifier<bool> {
public:
    bool build() override;
    // Flips the flag at once, then stores it; a failed write reaches the caller, the flag stays.
    QCoro::Task<> toggle();

protected:
    SidebarCollapsedNotifier(QString key, bool whenMissing)
        : key_(std::move(key)), whenMissing_(whenMissing) {}

private:
    QString key_;
    bool whenMissing_;
};

class LeftSidebarCollapsedNotifier : public SidebarCollapsedNotifier {
public:
    LeftSidebarCollapsedNotifier()
        : SidebarCollapsedNotifier(QStringLiteral("left_sidebar_collapsed"), true) {}
};

class RightSidebarCollapsedNotifier : public SidebarCollapsedNotifier {
public:
    RightSidebarCollapsedNotifier()
        : SidebarCollapsedNotifier(QStringLiteral("right_sidebar_collapsed"), false) {}
};

extern const state::NotifierProvider<ThemeModeNotifier> themeModeProvider;
extern const state::NotifierProvider<LeftSidebarCollapsedNotifier> leftSidebarCollapsedProvider;
extern const state::NotifierProvider<RightSidebarCollapsedNotifier> rightSidebarCollapsedProvider;

}  // namespace quillory
