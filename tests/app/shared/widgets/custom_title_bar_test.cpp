/*
 * Drives the custom title bar against a fake window manager that records each call by name. The
 * fake can be set to report a maximised or full-screen window, or to fail a named call. The
 * fixture puts the messenger into a provider scope, so each bar built in a test reaches the fake.
 * Because the bar learns the window's state from the fake's answers only later, the tests poll
 * with waitUntil before asserting.
 */
#include "app/shared/widgets/custom_title_bar.h"
#include "app/core/services/platform_clients.h"
#include "app/shared/widgets/window_button.h"
#include "platform/state/provider_scope.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QTest>

namespace quillory {
namespace {

class CustomTitleBarTest : public ::testing::Test {
protected:
    engine::Messenger messenger;
    test::FakeWindowManager window{messenger};
    state::ProviderContainer container{{messengerProvider.overrideWithValue(&messenger)}};
    state::ProviderScope scope{container};

    // Buttons are found by tooltip, so a lookup returns null once a button's tooltip changes, as
    // when maximise turns into restore.
    WindowButton* button(const QString& tooltip, const CustomTitleBar& bar) {
        for (auto* candidate : bar.findChildren<WindowButton*>()) {
            if (candidate->toolTip() == tooltip)
                return candidate;
        }
        return nullptr;
    }
};

TEST_F(CustomTitleBarTest, DoubleClickMaximisesAndTheButtonTurnsIntoRestore) {
    CustomTitleBar bar;
    bar.resize(800, 32);
    bar.show();
    // Waiting for the bar's maximised-state query makes sure its initial state is settled before
    // the double click.
    ASSERT_TRUE(test::waitUntil([&] { return window.calls.contains("isMaximized"); }));
    ASSERT_NE(button("최대화", bar), nullptr);

    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(100, 16));
    ASSERT_TRUE(test::waitUntil([&] { return bar.isMaximized(); }));
    EXPECT_NE(button("복원", bar), nullptr);
    EXPECT_EQ(button("복원", bar)->accessibleName(), "복원");

    button("복원", bar)->click();
    ASSERT_TRUE(test::waitUntil([&] { return !bar.isMaximized(); }));
    // Exactly one of each: the double click and the restore click each reach the window once.
    EXPECT_EQ(window.calls.count("maximize"), 1);
    EXPECT_EQ(window.calls.count("unmaximize"), 1);
}

TEST_F(CustomTitleBarTest, StartsMaximisedWhenTheWindowIsAndButtonsCallTheWindow) {
    // Set before the bar is built, so the bar must pick up the maximised state from its own first
    // query.
    window.maximized = true;
    CustomTitleBar bar;
    ASSERT_TRUE(test::waitUntil([&] { return bar.isMaximized(); }));
    button("최소화", bar)->click();
    button("닫기", bar)->click();
    EXPECT_TRUE(
        test::waitUntil([&] { return window.calls.contains("minimize") && window.calls.contains("close"); }));
}

TEST_F(CustomTitleBarTest, DraggingTheEmptyAreaMovesTheWindowUnlessFullScreen) {
    for (bool fullScreen : {false, true}) {
        window.fullScreen = fullScreen;
        window.calls.clear();
        CustomTitleBar bar;
        bar.resize(800, 32);
        bar.show();
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 16));
        // A move with the left button held after the press is what starts a drag; it is sent
        // directly so the bar sees the held button.
        QMouseEvent move(QEvent::MouseMove, QPointF(140, 16), bar.mapToGlobal(QPointF(140, 16)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&bar, &move);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(140, 16));
        ASSERT_TRUE(test::waitUntil([&] { return window.calls.contains("isFullScreen"); }));
        // Draining after the full-screen query lets a pending system-move call be recorded before
        // the check.
        test::drainEvents();
        EXPECT_EQ(window.calls.contains("startSystemMove"), !fullScreen);
    }
}

TEST_F(CustomTitleBarTest, AFailingWindowCallLeavesTheBarAsItWas) {
    // The fake refuses maximize, so the bar must not switch to maximised before the window
    // confirms it.
    window.failing = "maximize";
    CustomTitleBar bar;
    button("최대화", bar)->click();
    ASSERT_TRUE(test::waitUntil([&] { return window.calls.contains("maximize"); }));
    test::drainEvents();
    EXPECT_FALSE(bar.isMaximized());
}

}  // namespace
}  // namespace quillory
