#include "app/core/services/application_host.h"
#include "app/app.h"
#include "app/core/services/startup_error_page.h"
#include "app/core/theme/app_theme_mode.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/sqlite_database.h"
#include "platform/engine/app_entry.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/loopback_services.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QStandardPaths>

#include <functional>

namespace quillory {
namespace {

// What the engine hands the application: its view, its channels and the bundle's assets.
class TestContext : public engine::AppContext {
public:
    explicit TestContext(engine::Messenger& messenger) : messenger_(messenger) {}
    engine::Messenger& messenger() override { return messenger_; }
    QWidget* rootView() override { return &view; }
    QStringList arguments() const override { return {}; }
    QString assetsPath() const override { return QStringLiteral(QUILLORY_SOURCE_DIR "/assets"); }
    std::optional<QFuture<int>> shippedFontsLoading() const override { return fontsStartedByHost; }
    void scheduleFrame() override {
        ++framesAsked;
        if (onFrame)
            onFrame();
    }

    QWidget view;
    int framesAsked = 0;
    std::function<void()> onFrame;
    std::optional<QFuture<int>> fontsStartedByHost;

private:
    engine::Messenger& messenger_;
};

// The texts a teacher can see now; `hidden` adds those folded away.
QString shownText(const QWidget& page, bool hidden = false) {
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (hidden || label->isVisibleTo(&page))
            texts << label->text();
    }
    return texts.join('\n');
}

QPushButton* buttonOf(const QWidget& page, const QString& text) {
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class ApplicationHostTest : public ::testing::Test {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }

    test::LoopbackServices services;
};

TEST_F(ApplicationHostTest, AFailingStepShowsWhyAndItsButtonEndsWithExitCodeOne) {
    engine::Messenger messenger;  // no cloud behind it
    TestContext context(messenger);
    ApplicationHost host(context);
    test::await(host.start());

    auto* error = host.findChild<StartupErrorPage*>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(context.framesAsked, 1) << "the window only appears with a frame";
    EXPECT_TRUE(shownText(*error).contains("데이터 저장소를 시작하지 못했어요."));
    EXPECT_EQ(host.app(), nullptr);
    EXPECT_EQ(StartupErrorPage::kExitCode, 1);
    EXPECT_NE(buttonOf(*error, "종료"), nullptr);

    // The page is drawn in the teacher's theme, not on the platform's default window colour.
    const QColor background = themeForMode(themeModeFromName(std::nullopt))->colors.background;
    error->resize(400, 300);
    EXPECT_EQ(error->grab().toImage().pixelColor(2, 2), background);
}

// A refused store is explained in Korean with what to do; the database's own words wait under "자세히".
TEST_F(ApplicationHostTest, ARefusedStoreSaysWhatHappenedWhereTheFileIsAndWhatToDo) {
    const QString file = QStringLiteral("/home/교사/.local/share/quillory/store.sqlite3");
    const struct {
        cloud_native::StoreRefused::Reason reason;
        const char* summary;
    } cases[] = {
        {cloud_native::StoreRefused::Reason::Damaged, "데이터 파일이 손상되어 열지 않았어요."},
        {cloud_native::StoreRefused::Reason::Lost, "데이터 파일이 비어 있거나 없어졌어요."},
        {cloud_native::StoreRefused::Reason::InUse, "다른 프로그램이 데이터 파일을 쓰고 있어요."},
        {cloud_native::StoreRefused::Reason::Unusable, "데이터 파일을 열 수 없어요."},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.summary);
        engine::Messenger messenger;
        cloud_native::registerRefusedCoreChannel(
            messenger, cloud_native::StoreRefused(refused.reason, file, "database disk image is malformed"));
        TestContext context(messenger);
        ApplicationHost host(context);
        test::await(host.start());

        auto* error = host.findChild<StartupErrorPage*>();
        ASSERT_NE(error, nullptr);
        const QString shown = shownText(*error);
        EXPECT_TRUE(shown.contains(refused.summary)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("파일 위치: " + file)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("그대로 두었어요")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("다시 시작해 주세요")) << shown.toStdString();
        EXPECT_FALSE(shown.contains("malformed")) << "the technical text shows before it is asked for";

        QPushButton* more = buttonOf(*error, "자세히");
        ASSERT_NE(more, nullptr);
        more->click();
        EXPECT_TRUE(shownText(*error).contains("database disk image is malformed"));
    }
}

TEST_F(ApplicationHostTest, StartsInOrderAndShowsTheRootView) {
    test::CloudFixture cloud;
    test::FakeWindowManager window(cloud.messenger());
    TestContext context(cloud.messenger());
    auto* host = new ApplicationHost(context);
    // The first frame waits for the window's options and the root view, so the window appears once, placed
    // and with its page; the window manager handles the call that shows it after that.
    QStringList callsAtFirstFrame;
    bool rootViewAtFirstFrame = false;
    context.onFrame = [&] {
        if (context.framesAsked == 1) {
            callsAtFirstFrame = window.calls;
            rootViewAtFirstFrame = host->app() != nullptr;
        }
    };
    test::await(host->start());

    ASSERT_NE(host->app(), nullptr);
    EXPECT_EQ(host->findChild<StartupErrorPage*>(), nullptr);
    EXPECT_TRUE(rootViewAtFirstFrame);
    EXPECT_EQ(callsAtFirstFrame,
              QStringList{"readyToShow 1280x800 1024x700 ff202124 Quillory in 0,0 1920x1040"});
    EXPECT_TRUE(test::waitUntil([&] { return window.calls.contains("focus"); }));
    EXPECT_EQ(window.calls.value(1), "show");
    EXPECT_GT(window.calls.indexOf("focus"), 1);
    delete host;  // the views go before the state container they watch
}

TEST_F(ApplicationHostTest, TheFirstPageWaitsForTheFontsTheProgramStartedRegistering) {
    test::CloudFixture cloud;
    test::FakeWindowManager window(cloud.messenger());
    TestContext context(cloud.messenger());
    QPromise<int> fonts;
    fonts.start();
    context.fontsStartedByHost = fonts.future();
    auto* host = new ApplicationHost(context);
    auto starting = host->start();

    // The store and the window answer long before this; the page is not built with fonts still missing.
    EXPECT_FALSE(test::waitUntil([&] { return host->app() != nullptr; }, 300));
    EXPECT_EQ(context.framesAsked, 0);
    fonts.addResult(7);
    fonts.finish();
    test::await(std::move(starting));
    EXPECT_NE(host->app(), nullptr);
    EXPECT_EQ(host->findChild<StartupErrorPage*>(), nullptr);
    delete host;
}

}  // namespace
}  // namespace quillory
