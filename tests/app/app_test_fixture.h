#pragma once

#include "app/app.h"
#include "app/core/router/router_provider.h"
#include "app/core/services/platform_clients.h"
#include "app/core/theme/theme_transition.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "platform/cloud/channel_names.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/engine/channel_error.h"
#include "platform/prefs/preferences_store.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/application_rules.h"
#include "platform/ui/dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/modal_host.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/loopback_services.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillory::test {

// The whole application over the real cloud clients on a temporary store, in a stand-in window: what a
// teacher sees, driven the way a teacher drives it.
class AppTest : public ::testing::Test {
protected:
    // `overrides` replace providers besides the cloud, the preferences and the engine's channels.
    explicit AppTest(std::vector<state::Override> overrides = {})
        : container(withPlatform(std::move(overrides))) {}

    void SetUp() override {
        ui::installApplicationRules(*qApp);
        ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"));
    }

    // Shows the root view at `location` (after the router's redirect).
    void startApp(const QString& location = QStringLiteral("/dashboard"), QSize size = {1280, 800}) {
        app = std::make_unique<QuilloryApp>();
        app->resize(size);
        app->show();
        QApplication::setActiveWindow(app.get());
        go(location);
        drainEvents();  // the router takes the address on its next turn
    }
    void go(const QString& location) { container.read(routerProvider)->go(location); }
    QString location() { return container.read(routerProvider)->location(); }
    bool reaches(const QString& path) {
        return waitUntil([&] { return container.read(routerProvider)->state().location.path() == path; });
    }

    // The shown widget of a type, inside the page or an open dialog.
    // The shown widget of a type by its accessible name (or, for a button, its text): inside the topmost
    // dialog while one is open, else on the page.
    template <typename W>
    W* shown(const QString& name = {}) {
        QWidget* root = topDialog() ? static_cast<QWidget*>(topDialog()) : app.get();
        for (W* widget : root->findChildren<W*>()) {
            if (!widget->isVisible())
                continue;
            if (name.isEmpty() || widget->accessibleName() == name)
                return widget;
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text() == name)
                return widget;
        }
        return nullptr;
    }
    QAbstractButton* button(const QString& name) { return shown<QAbstractButton>(name); }
    QLineEdit* field(const QString& name) { return shown<QLineEdit>(name); }
    void click(const QString& name) {
        QAbstractButton* target = button(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        ASSERT_TRUE(target->isEnabled()) << name.toStdString();
        target->click();
    }
    void type(const QString& fieldName, const QString& text) {
        QLineEdit* target = field(fieldName);
        ASSERT_NE(target, nullptr) << fieldName.toStdString();
        target->setFocus();
        target->selectAll();
        target->insert(text);
    }

    // The text of the message bar shown now, or empty.
    QString messageBarText() {
        ui::MessageBar* bar = app ? ui::MessageBar::current(app.get()) : nullptr;
        return bar ? bar->text() : QString();
    }
    bool showsMessage(const QString& text) {
        return waitUntil([&] { return messageBarText() == text; });
    }
    // Whether a label with exactly this text is visible.
    bool showsText(const QString& text) {
        return waitUntil([&] {
            for (QLabel* label : app->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == text)
                    return true;
            }
            return false;
        });
    }
    ui::Dialog* topDialog() {
        const auto dialogs = ui::openDialogs(app.get());
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }
    bool dialogOpens(const QString& title) {
        return waitUntil([&] { return topDialog() && topDialog()->accessibleName() == title; });
    }
    // Pictures for people to look at, never compared: only taken with QUILLORY_SCREENSHOT_DIR set.
    // Chooses light or dark and waits until the shown app has taken it and faded into it. The app takes the
    // theme on a later turn and restyles every widget in one go, which takes seconds on a busy machine.
    bool switchTheme(AppThemeMode mode) {
        await(container.read(themeModeProvider.notifier).setMode(mode));
        return waitUntil(
            [&] {
                return ui::themeOf(app.get()).dark == (mode == AppThemeMode::dark) &&
                       !isThemeTransitionRunning(app.get());
            },
            60000);
    }

    static bool screenshotsWanted() { return !qEnvironmentVariableIsEmpty("QUILLORY_SCREENSHOT_DIR"); }
    // Saves what `target` gives in the dark and in the light theme as "<name>-dark.png" and
    // "<name>-light.png".
    void takeScreenshots(const QString& name, const std::function<QWidget*()>& target) {
        const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
        QDir().mkpath(folder);
        for (const AppThemeMode mode : {AppThemeMode::dark, AppThemeMode::light}) {
            EXPECT_TRUE(switchTheme(mode));
            QTest::qWait(500);  // the live lists settle
            EXPECT_TRUE(
                target()->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, themeModeName(mode))));
        }
    }

    // The account service refuses calls of one method with "network-request-failed"; every other call goes
    // on to the real service.
    void refuseAccountCall(const QString& refused, const QString& message) {
        accountRelay_ = std::make_unique<engine::Messenger>();
        cloud_native::registerAuthChannels(*accountRelay_, cloud.services());
        cloud.messenger().setMethodHandler(
            cloud::channels::kAuth, [this, refused, message](const QString& method, const QVariant& arguments,
                                                             const engine::MethodReply& reply) {
                if (method == refused) {
                    reply.error(QStringLiteral("network-request-failed"), message);
                    return;
                }
                forward(accountRelay_.get(), method, arguments, reply);
            });
    }

    // Marks the user's legacy data as already moved, so no migration commits run beside the test's own
    // (a test that fails "the next commit" must own that commit).
    void skipLegacyMigration(const QString& uid) {
        cloud.seed(QStringLiteral("users/%1/settings/phase95_migration").arg(uid),
                   {{"legacyMigrated", true}});
    }

    std::optional<QString> signedInUid() { return quillory::signedInUid(container.read(authStateProvider)); }

    LoopbackServices services;
    CloudFixture cloud;
    FakeWindowManager windowManager{cloud.messenger()};
    std::unique_ptr<engine::Messenger> accountRelay_;  // see refuseAccountCall
    QTemporaryDir folder;
    prefs::PreferencesStore preferences{folder.filePath(QStringLiteral("preferences.ini"))};
    state::ProviderContainer container;
    state::ProviderScope scope{container};
    std::unique_ptr<QuilloryApp> app;

private:
    static QCoro::Task<> forward(engine::Messenger* to, QString method, QVariant arguments,
                                 engine::MethodReply reply) {
        try {
            auto answered = to->invoke(cloud::channels::kAuth, method, arguments);
            const QVariant result = co_await answered;
            reply.success(result);
        } catch (const engine::ChannelError& error) {
            reply.error(error.code(), error.message(), error.details());
        }
    }

    std::vector<state::Override> withPlatform(std::vector<state::Override> overrides) {
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(&preferences));
        overrides.push_back(cloudAppProvider.overrideWithValue(&cloud.app()));
        overrides.push_back(messengerProvider.overrideWithValue(&cloud.messenger()));
        return overrides;
    }
};

}  // namespace quillory::test
