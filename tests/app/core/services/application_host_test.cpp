#include "app/core/services/application_host.h"
#include "app/app.h"
#include "app/core/services/startup_error_page.h"
#include "platform/engine/app_entry.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/loopback_services.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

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

    QWidget view;

private:
    engine::Messenger& messenger_;
};

QString shownText(const QWidget& page) {
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    return texts.join('\n');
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
    EXPECT_TRUE(shownText(*error).contains("데이터 저장소를 시작하지 못했어요."));
    EXPECT_EQ(host.app(), nullptr);
    EXPECT_EQ(StartupErrorPage::kExitCode, 1);
    EXPECT_EQ(error->findChild<QPushButton*>()->text(), "종료");
}

TEST_F(ApplicationHostTest, StartsInOrderAndShowsTheRootView) {
    test::CloudFixture cloud;
    test::FakeWindowManager window(cloud.messenger());
    TestContext context(cloud.messenger());
    auto* host = new ApplicationHost(context);
    test::await(host->start());

    ASSERT_NE(host->app(), nullptr);
    EXPECT_EQ(host->findChild<StartupErrorPage*>(), nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return window.calls.contains("focus"); }));
    const qsizetype titled = window.calls.indexOf("setTitle Quillory");
    EXPECT_GE(titled, 0);
    EXPECT_GT(window.calls.indexOf("show"), titled);
    EXPECT_EQ(window.calls.first(), "hideTitleBar");
    delete host;  // the views go before the state container they watch
}

}  // namespace
}  // namespace quillory
