/*
 * Checks the demo banner inside a bare parent widget, with a fake cloud, a preferences file in a
 * temporary folder and a provider container that overrides both. The banner is expected to show
 * only for the demo account and to shorten its button text below 600 pixels. Clicking it is
 * expected to sign out and route to the sign-up page.
 */
#include "app/features/demo/widgets/demo_banner.h"
#include "app/core/router/router_provider.h"
#include "app/features/auth/providers/auth_providers.h"
#include "platform/state/provider_scope.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace quillory {
namespace {

using test::waitUntil;

class DemoBannerTest : public ::testing::Test {
protected:
    QString location() { return container.read(routerProvider)->location(); }

    test::CloudFixture cloud;
    QTemporaryDir folder;
    // Declared after folder, because members are built in declaration order and the file path is
    // taken from the temporary directory.
    prefs::PreferencesStore preferences{folder.filePath("preferences.ini")};
    state::ProviderContainer container{{
        sharedPreferencesProvider.overrideWithValue(&preferences),
        cloudAppProvider.overrideWithValue(&cloud.app()),
    }};
    state::ProviderScope scope{container};
};

TEST_F(DemoBannerTest, ShownOnlyToTheDemoAccountWithShorterWordsBelow600) {
    cloud.signInNewUser();
    QWidget shell;  // as in the shell: shown with its parent unless it hides itself
    // Parented to shell, which deletes it, so no delete is needed here.
    auto& banner = *new DemoBanner(&shell);
    banner.resize(800, 48);
    shell.show();
    test::drainEvents();
    EXPECT_FALSE(banner.isVisible());

    cloud.signOut();
    cloud.signInDemo();
    ASSERT_TRUE(waitUntil([&] { return banner.isVisible(); }));
    EXPECT_EQ(banner.findChild<QPushButton*>()->text(), "가입하고 내 데이터 시작하기");
    // 599 is the widest width expected to be compact; 600 is not.
    banner.resize(599, 48);
    EXPECT_TRUE(banner.isCompact());
    EXPECT_EQ(banner.findChild<QPushButton*>()->text(), "가입하기");
    banner.resize(600, 48);
    EXPECT_FALSE(banner.isCompact());
}

TEST_F(DemoBannerTest, SigningUpLeavesTheDemoForTheSignUpPage) {
    cloud.signInDemo();
    QWidget shell;
    auto& banner = *new DemoBanner(&shell);
    shell.show();
    ASSERT_TRUE(waitUntil([&] { return banner.isVisible(); }));
    banner.findChild<QPushButton*>()->click();
    // The click is expected to both route and sign the demo user out, so no current user remains.
    ASSERT_TRUE(waitUntil([&] { return location() == "/signup"; }));
    EXPECT_FALSE(cloud.auth().currentUser().has_value());
}

}  // namespace
}  // namespace quillory
