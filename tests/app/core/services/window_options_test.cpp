#include "app/core/services/window_options.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(WindowOptionsTest, AppliedInOrderLeavingFullScreenMaximisedAndMinimised) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    window.fullScreen = window.maximized = window.minimized = true;
    test::await(applyWindowOptions(plugins::WindowManagerClient(messenger), {}));
    EXPECT_EQ(window.calls,
              (QStringList{"hideTitleBar", "isFullScreen", "setFullScreen", "isMaximized", "unmaximize",
                           "isMinimized", "restore", "setSize 1280x800", "getBounds", "setPosition 320,120",
                           "setMinimumSize 1024x700", "setBackgroundColor ff202124", "setTitle Quillory"}));
}

TEST(WindowOptionsTest, AWindowInItsNormalStateIsOnlySizedPlacedAndNamed) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    test::await(applyWindowOptions(plugins::WindowManagerClient(messenger), {}));
    EXPECT_FALSE(window.calls.contains("unmaximize"));
    EXPECT_FALSE(window.calls.contains("restore"));
    EXPECT_FALSE(window.calls.contains("setFullScreen"));
}

TEST(WindowOptionsTest, AFailingStepStopsTheRest) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    window.failing = "setSize";
    EXPECT_THROW(test::await(applyWindowOptions(plugins::WindowManagerClient(messenger), {})),
                 std::exception);
    EXPECT_EQ(window.calls.last(), "setSize 1280x800");
}

}  // namespace
}  // namespace quillory
