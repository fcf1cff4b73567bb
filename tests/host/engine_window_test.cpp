/*
 * Tests an EngineWindow built from the data folder's project, with its application library swapped
 * for the probe library. The tests cover when the window becomes visible, which plugins the engine
 * registers, how the view fits the window, opening without the library, and closing. Each test
 * calls openWindow itself and then polls with waitUntil, because showing, layout and teardown only
 * happen once events run.
 */
#include "host/engine_window.h"

#include "tests/support/wait.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace quillory::host {
namespace {

using test::waitUntil;

// The probe application library in place of data/app.so.
engine::EngineProject probeProject() {
    auto project = engine::EngineProject::fromDataFolder(QStringLiteral("data"));
    // Only the library path changes; everything else comes from fromDataFolder.
    project.aotLibraryPath = QStringLiteral(QUILLORY_PROBE_APP);
    return project;
}

// The fixture builds the window but leaves opening it to each test.
class EngineWindowTest : public ::testing::Test {
protected:
    EngineWindow window{probeProject()};

    bool open() { return window.openWindow("quillory", QPoint(10, 10), QSize(640, 360)); }
};

TEST_F(EngineWindowTest, StaysHiddenUntilTheFirstFrameAndIsShownOnce) {
    ASSERT_TRUE(open());
    // Right after openWindow the window is still hidden; it shows only once the first frame
    // arrives.
    EXPECT_FALSE(window.window()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return window.window()->isVisible(); }));

    // Later frames leave the window's visibility to the application.
    window.window()->hide();
    // Forcing a redraw after hiding gives a later frame, and the window must stay hidden, so it is
    // shown at most once.
    window.viewController()->forceRedraw();
    test::drainEvents();
    EXPECT_FALSE(window.window()->isVisible());
}

TEST_F(EngineWindowTest, RegistersTheNinePluginsInOrderAndOnlyOnce) {
    ASSERT_TRUE(open());
    engine::Engine& engine = *window.viewController()->engine();
    EXPECT_EQ(engine.registeredPluginNames(),
              QStringList({"CloudDatabasePlugin", "FileSelectorPlugin", "CloudAuthPlugin", "CloudCorePlugin",
                           "PrintingPlugin", "ScreenInfoPlugin", "SharePlugin", "UrlLauncherPlugin",
                           "WindowManagerPlugin"}));
    // WindowManagerPlugin is expected to get no registrar, while an unregistered name does.
    EXPECT_EQ(engine.registrarForPlugin("WindowManagerPlugin"), nullptr);
    EXPECT_NE(engine.registrarForPlugin("AnotherPlugin"), nullptr);
}

TEST_F(EngineWindowTest, ViewFillsTheWindow) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return window.window()->isVisible(); }));
    QWidget* view = window.viewController()->view();
    EXPECT_EQ(view->window(), window.window());
    // The view's geometry settles after layout, so it is polled rather than checked once.
    ASSERT_TRUE(waitUntil([&] { return view->geometry() == window.clientArea(); }));
}

TEST_F(EngineWindowTest, FailsToOpenWithoutTheApplicationLibrary) {
    EngineWindow missing([] {
        auto project = probeProject();
        project.aotLibraryPath = QStringLiteral("no-such-folder/app.so");
        return project;
    }());
    EXPECT_FALSE(missing.openWindow("quillory", QPoint(10, 10), QSize(640, 360)));
    EXPECT_EQ(missing.viewController(), nullptr);
}

TEST_F(EngineWindowTest, ClosingShutsTheEngineDownWithTheWindow) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return window.window()->isVisible(); }));
    // The QPointer turns null when the view is deleted, which shows the view went down with the
    // window.
    QPointer<QWidget> view = window.viewController()->view();

    window.window()->close();
    ASSERT_TRUE(waitUntil([&] { return window.viewController() == nullptr; }));
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(window.window(), nullptr);
}

}  // namespace
}  // namespace quillory::host
