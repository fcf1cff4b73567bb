/*
 * Checks the window-manager plug-in by calling it through WindowManagerClient over the messenger
 * and inspecting the host window directly. Each fixture test registers the screen-info plug-in
 * alongside it and shows the window first. Events come through a subscription that ends when
 * cancelled. Malformed or unknown calls fail with channel error codes and leave the window
 * unchanged. The tests without the fixture cover a host with no window and the centring
 * arithmetic.
 */
#include "platform/plugins/clients/window_manager_client.h"
#include "platform/plugins/screen_info/screen_info_plugin.h"
#include "platform/plugins/window_manager/window_manager_plugin.h"
#include "tests/platform/plugins/plugin_host.h"
#include "tests/support/wait.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quillory::plugins {
namespace {

using test::await;
using test::waitUntil;

class WindowManagerTest : public PluginHostTest {
protected:
    WindowManagerTest() {
        ScreenInfoPluginRegisterWithRegistrar(registrar("ScreenInfoPlugin"));
        WindowManagerPluginRegisterWithRegistrar(registrar("WindowManagerPlugin"));
        window.show();
    }

    WindowManagerClient manager{messenger};
};

TEST_F(WindowManagerTest, ChangesTheWindowStateAndReportsMaximiseAndRestore) {
    QList<WindowEvent> events;
    // Collects every window event until cancelled.
    auto subscription = manager.subscribe([&](WindowEvent event) { events << event; });

    await(manager.maximize());
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(await(manager.isMaximized()));
    await(manager.unmaximize());
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_FALSE(await(manager.isMaximized()));
    // Only maximise and unmaximise have produced events so far, in the order performed.
    EXPECT_EQ(events, (QList<WindowEvent>{WindowEvent::Maximize, WindowEvent::Unmaximize}));

    await(manager.minimize());
    EXPECT_TRUE(await(manager.isMinimized()));
    await(manager.restore());
    EXPECT_FALSE(await(manager.isMinimized()));

    await(manager.setFullScreen(true));
    EXPECT_TRUE(await(manager.isFullScreen()));
    await(manager.setFullScreen(false));
    EXPECT_FALSE(await(manager.isFullScreen()));

    // No events once the subscription has ended.
    subscription.cancel();
    await(manager.maximize());
    // Processes pending events, so a late event would have arrived before the count is checked.
    test::drainEvents();
    // Still two: neither minimise, restore and full-screen changes nor the maximise after
    // cancelling added an event.
    EXPECT_EQ(events.size(), 2);
}

TEST_F(WindowManagerTest, PlacesSizesAndTitlesTheWindow) {
    await(manager.setMinimumSize(QSize(300, 200)));
    await(manager.setSize(QSize(500, 350)));
    await(manager.setPosition(QPoint(70, 60)));
    await(manager.setTitle("Quillory"));

    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.size(), QSize(500, 350));
    EXPECT_EQ(window.windowTitle(), "Quillory");
    const QRect bounds = await(manager.bounds());
    // bounds reports the frame geometry, including decorations, and setPosition places the frame's
    // top-left corner.
    EXPECT_EQ(bounds, window.frameGeometry());
    EXPECT_EQ(bounds.topLeft(), QPoint(70, 60));
}

TEST_F(WindowManagerTest, MakesTheWindowReadyToShowInOneStep) {
    QList<WindowEvent> events;
    auto subscription = manager.subscribe([&](WindowEvent event) { events << event; });
    window.showFullScreen();
    // The window starts full-screen and maximised, so the call below must undo both. The maximise
    // produces the first event.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));

    // The arguments are the size, minimum size, opaque ARGB background colour and title.
    await(manager.readyToShow({QSize(500, 350), QSize(300, 200), QColor::fromRgba(0xFF202124), "Quillory"}));

    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(500, 350));
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.windowTitle(), "Quillory");
    const QRect visibleArea = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is centred in the primary screen's available area.
    EXPECT_EQ(window.frameGeometry().topLeft(), centeredIn(visibleArea, window.frameGeometry().size()));
    const QImage frame = window.grab().toImage();
    // The view covers the whole window, yet the centre pixel shows the requested background
    // colour.
    EXPECT_EQ(frame.pixel(frame.rect().center()), 0xFF202124);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    // Clearing the maximised state is reported as Unmaximize.
    EXPECT_EQ(events.last(), WindowEvent::Unmaximize);
}

TEST_F(WindowManagerTest, CentresOnTheDisplayUnderThePointerOrThePrimaryOne) {
    const QRect visibleArea = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint pointer : {visibleArea.center(), QPoint(-20000, -20000)}) {
        // Moving to 0,0 first stops a pass from succeeding just by leaving the window where the
        // previous pass put it.
        window.move(0, 0);
        QCursor::setPos(pointer);
        // The second pointer position lies on no display, so the window must fall back to the
        // primary screen and land at the same spot.
        await(manager.readyToShow({QSize(640, 400), QSize(320, 200), Qt::black, "Quillory"}));
        EXPECT_EQ(window.frameGeometry().topLeft(), centeredIn(visibleArea, window.frameGeometry().size()));
    }
}

TEST_F(WindowManagerTest, HidesTheTitleBarKeepingTheWindowButtons) {
    await(manager.hideTitleBar());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Qt hides a shown widget when its flags change, so the window must be shown again afterwards.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowManagerTest, PaintsTheBackgroundUnderTheView) {
    await(manager.setBackgroundColor(QColor::fromRgba(0xFF202124)));
    const QImage frame = window.grab().toImage();
    EXPECT_EQ(frame.pixel(frame.rect().center()), 0xFF202124);
}

TEST_F(WindowManagerTest, ShowsFocusesAndClosesTheWindow) {
    window.hide();
    await(manager.show());
    await(manager.focus());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));

    // close returns true and leaves the window hidden.
    EXPECT_TRUE(await(manager.close()));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowManagerTest, SystemDragsAnswerWhetherTheSystemTookOver) {
    // The offscreen platform has no window system to hand the drag to.
    EXPECT_FALSE(await(manager.startSystemMove()));
    EXPECT_FALSE(await(manager.startSystemResize(Qt::BottomEdge | Qt::RightEdge)));
    // An empty edge set is refused as invalid arguments, not answered with false.
    EXPECT_EQ(errorCodeOf(manager.startSystemResize({})), "invalid-arguments");
}

TEST_F(WindowManagerTest, RefusesMalformedAndUnknownCalls) {
    // A zero width is rejected. So is a raw map missing its height.
    EXPECT_EQ(errorCodeOf(manager.setSize(QSize(0, 100))), "invalid-arguments");
    EXPECT_EQ(errorCodeOf(messenger.invoke("quillory/window_manager", "setSize", QVariantMap{{"width", 10}})),
              "invalid-arguments");
    // An unknown method name gets not-implemented rather than invalid-arguments.
    EXPECT_EQ(errorCodeOf(messenger.invoke("quillory/window_manager", "setOpacity")), "not-implemented");

    // A malformed ready-to-show call changes nothing.
    const QSize size = window.size();
    const QVariantMap withoutMinimum{{"size", QVariantMap{{"width", 500}, {"height", 350}}}, {"argb", 0u}};
    EXPECT_EQ(errorCodeOf(messenger.invoke("quillory/window_manager", "readyToShow", withoutMinimum)),
              "invalid-arguments");
    // Arguments are checked before any change: size and frame flags stay as they were.
    EXPECT_EQ(window.size(), size);
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
}

TEST(WindowManagerWithoutWindowTest, AnswersNoWindow) {
    engine::Messenger messenger;
    engine::PluginRegistrar registrar(messenger, nullptr, "WindowManagerPlugin");
    WindowManagerPluginRegisterWithRegistrar(&registrar);
    // A registrar with no view means there is no window, so every call fails with no-window.
    EXPECT_EQ(errorCodeOf(WindowManagerClient(messenger).maximize()), "no-window");
}

TEST(CenteredInTest, SplitsTheFreeSpaceEvenlyInsideTheArea) {
    // (1920 − 1280) / 2 = 320 and (1040 − 800) / 2 = 120.
    EXPECT_EQ(centeredIn(QRect(0, 0, 1920, 1040), QSize(1280, 800)), QPoint(320, 120));
    // The area's origin is added: 1920 + 640 = 2560 and 40 + 300 = 340.
    EXPECT_EQ(centeredIn(QRect(1920, 40, 2560, 1400), QSize(1280, 800)), QPoint(2560, 340));
    // A single leftover pixel halves to 0 under integer division, so the odd pixel goes to the
    // right and bottom.
    EXPECT_EQ(centeredIn(QRect(0, 0, 1281, 801), QSize(1280, 800)), QPoint(0, 0));
}

}  // namespace
}  // namespace quillory::plugins
