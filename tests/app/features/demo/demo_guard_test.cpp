/*
 * Checks DemoGuard, which decides from the demo-user flag whether a write or an export is blocked
 * and how the user is told. Auth values come from a test stream controller fed through signIn, and
 * isDemoUserProvider is read once in SetUp so that it listens from the start. Other users are
 * expected to pass silently. A blocked action on a page replaces the page's message bar with the
 * export message. A blocked action inside a dialog opens an alert over that dialog and closes back
 * to it.
 */
#include "app/features/demo/services/demo_guard.h"
#include "app/core/constants/app_config.h"
#include "app/core/theme/app_theme.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/demo/providers/demo_providers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/modal_host.h"
#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {
namespace {

using test::waitUntil;

class DemoGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::applyTheme(&window, AppTheme::lightTheme());
        window.resize(900, 700);
        page = new QWidget(&window);
        window.show();
        container.read(isDemoUserProvider);  // listening from here on, as the running program is
    }

    void signIn(const QString& uid) { auth.add(cloud::AuthUser{uid, "t@example.com"}); }

    // Opens a dialog with a save button that asks the guard; returns the button.
    QPushButton* openDialogWithSave() {
        // Shown over page, so that openDialogs(page) lists it first in the dialog test.
        auto* dialog = new ui::Dialog(QStringLiteral("학생 편집"));
        auto* save = dialog->addButton(QStringLiteral("저장"), ui::Dialog::ButtonStyle::Filled);
        dialog->contentLayout()->addWidget(new QWidget);
        ui::showDialog(page, dialog);
        return save;
    }

    QWidget window;
    QWidget* page = nullptr;
    // Each add pushes a new auth value into the stream that the overridden authStateProvider
    // returns.
    test::StreamController<std::optional<cloud::AuthUser>> auth{"auth"};
    state::ProviderContainer container{
        {authStateProvider.overrideWith([this](state::Ref&) { return auth.stream(); })}};
};

TEST_F(DemoGuardTest, TheDemoFlagFollowsTheSignInState) {
    // No value has been pushed yet, so the stream is still loading and the flag reads false.
    EXPECT_FALSE(container.read(isDemoUserProvider));  // loading
    signIn(AppConfig::demoUid());
    EXPECT_TRUE(waitUntil([&] { return container.read(isDemoUserProvider); }));
    signIn("someone-else");
    EXPECT_TRUE(waitUntil([&] { return !container.read(isDemoUserProvider); }));
    // Signing in as the demo account and then pushing nullopt checks that signing out clears the
    // flag again.
    signIn(AppConfig::demoUid());
    auth.add(std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return !container.read(isDemoUserProvider); }));
}

TEST_F(DemoGuardTest, OtherUsersPassWithoutAWord) {
    signIn("teacher-uid");
    test::drainEvents();
    EXPECT_FALSE(DemoGuard::blockWrite(page, container));
    EXPECT_FALSE(DemoGuard::blockExport(page, container));
    EXPECT_EQ(ui::MessageBar::current(page), nullptr);
    EXPECT_TRUE(ui::openDialogs(page).isEmpty());
}

TEST_F(DemoGuardTest, OnAPageTheMessageBarReplacesTheShownOne) {
    signIn(AppConfig::demoUid());
    test::drainEvents();
    ui::MessageBar::show(page, {QStringLiteral("이전 알림")});
    // The earlier bar is not stacked under a new one: current(page) returns a bar whose text is
    // kExportMessage.
    EXPECT_TRUE(DemoGuard::blockExport(page, container));
    ui::MessageBar* bar = ui::MessageBar::current(page);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), DemoGuard::kExportMessage);
    EXPECT_TRUE(ui::openDialogs(page).isEmpty());
}

TEST_F(DemoGuardTest, InsideADialogAnAlertOpensOverItAndTheDialogStays) {
    signIn(AppConfig::demoUid());
    test::drainEvents();
    QPushButton* save = openDialogWithSave();
    // The button lies inside the edit dialog, so the guard answers with an alert dialog and no
    // message bar.
    EXPECT_TRUE(DemoGuard::blockWrite(save, container));
    const QList<ui::Dialog*> dialogs = ui::openDialogs(page);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0]->title(), QStringLiteral("학생 편집"));
    ui::Dialog* alert = dialogs[1];
    EXPECT_EQ(alert->objectName(), QStringLiteral("demo-guard-dialog"));
    EXPECT_EQ(alert->title(), QStringLiteral("체험 모드"));
    EXPECT_EQ(ui::MessageBar::current(page), nullptr);

    alert->findChild<QPushButton*>()->click();  // "확인"
    EXPECT_TRUE(waitUntil([&] { return ui::openDialogs(page).size() == 1; }));
    EXPECT_EQ(ui::openDialogs(page).first()->title(), QStringLiteral("학생 편집"));
    // Closes the remaining edit dialog so it is not left open on the window.
    ui::openDialogs(page).first()->dismiss();
}

}  // namespace
}  // namespace quillory
