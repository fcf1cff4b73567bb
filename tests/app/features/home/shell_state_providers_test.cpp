/*
 * Checks the shell's saved preferences: the theme mode and the two sidebar-collapsed flags. They
 * are read through providers backed by a preferences file in a temporary folder. newRun builds a
 * fresh container over a new store on the same file, so whatever one run writes must be read back
 * by the next.
 */
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/auth/providers/auth_providers.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quillory {
namespace {

class ShellStateProvidersTest : public ::testing::Test {
protected:
    // A container over the preferences file, as a new run of the program would have it.
    std::unique_ptr<state::ProviderContainer> newRun() {
        // Assigning store destroys the previous store, so later getString and getBool calls read
        // through the newest one on the same path.
        store = std::make_unique<prefs::PreferencesStore>(folder.filePath("preferences.ini"));
        return std::make_unique<state::ProviderContainer>(
            std::vector<state::Override>{sharedPreferencesProvider.overrideWithValue(store.get())});
    }

    QTemporaryDir folder;
    std::unique_ptr<prefs::PreferencesStore> store;
};

TEST_F(ShellStateProvidersTest, StoredThemeModeIsReadByExactValueName) {
    struct Case {
        std::optional<QString> stored;
        AppThemeMode expected;
    };
    // Only the exact lower-case names map to their modes. No stored value, a different case, or an
    // unknown name all give dark.
    const Case cases[] = {
        {std::nullopt, AppThemeMode::dark}, {"light", AppThemeMode::light}, {"dark", AppThemeMode::dark},
        {"system", AppThemeMode::system},   {"System", AppThemeMode::dark}, {"sepia", AppThemeMode::dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)").toStdString());
        EXPECT_EQ(themeModeFromName(c.stored), c.expected);
    }
}

// With nothing stored, the theme is dark, the left sidebar is collapsed and the right one is open.
TEST_F(ShellStateProvidersTest, AFreshInstallationIsDarkWithTheLeftSidebarCollapsed) {
    auto run = newRun();
    EXPECT_EQ(run->read(themeModeProvider), AppThemeMode::dark);
    EXPECT_TRUE(run->read(leftSidebarCollapsedProvider));
    EXPECT_FALSE(run->read(rightSidebarCollapsedProvider));
}

TEST_F(ShellStateProvidersTest, ChangesAreKeptForTheNextRun) {
    {
        // The enclosing scope destroys this container before the next run starts.
        auto run = newRun();
        test::await(run->read(themeModeProvider.notifier).setMode(AppThemeMode::light));
        test::await(run->read(rightSidebarCollapsedProvider.notifier).toggle());
        EXPECT_TRUE(run->read(rightSidebarCollapsedProvider));
        EXPECT_EQ(run->read(themeModeProvider), AppThemeMode::light);
    }
    auto next = newRun();
    EXPECT_EQ(next->read(themeModeProvider), AppThemeMode::light);
    EXPECT_TRUE(next->read(rightSidebarCollapsedProvider));
    // The theme is stored under theme_mode as its lower-case name, the form that themeModeFromName
    // accepts.
    EXPECT_EQ(store->getString("theme_mode"), std::optional<QString>("light"));
}

TEST_F(ShellStateProvidersTest, TogglingTwiceLeavesTheStoredFlagAsItWas) {
    auto run = newRun();
    auto& left = run->read(leftSidebarCollapsedProvider.notifier);
    // Each toggle is written straight through, flipping the default true to false in the file and
    // then back to true.
    test::await(left.toggle());
    EXPECT_FALSE(run->read(leftSidebarCollapsedProvider));
    EXPECT_EQ(store->getBool("left_sidebar_collapsed"), std::optional<bool>(false));
    test::await(left.toggle());
    EXPECT_EQ(store->getBool("left_sidebar_collapsed"), std::optional<bool>(true));
}

}  // namespace
}  // namespace quillory
