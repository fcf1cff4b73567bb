#include "app/core/services/window_options.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// One call, so the window changes and paints once; the window manager applies the steps in their order.
TEST(WindowOptionsTest, HandsEveryOptionToTheReadyToShowStepInOneCall) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    window.fullScreen = window.maximized = window.minimized = true;
    test::await(applyWindowOptions(plugins::WindowManagerClient(messenger), {}));
    EXPECT_EQ(window.calls, QStringList{"readyToShow 1280x800 1024x700 ff202124 Quillory in 0,0 1920x1040"});
    EXPECT_FALSE(window.fullScreen || window.maximized || window.minimized);
}

TEST(WindowOptionsTest, AFailureReachesTheCaller) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    window.failing = "readyToShow";
    EXPECT_THROW(test::await(applyWindowOptions(plugins::WindowManagerClient(messenger), {})),
                 std::exception);
}

}  // namespace
}  // namespace quillory
