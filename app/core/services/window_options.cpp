#include "app/core/services/window_options.h"

#include <QDebug>

namespace quillory {

QCoro::Task<> applyWindowOptions(plugins::WindowManagerClient windowManager, WindowOptions options) {
    auto hideTitleBar = windowManager.hideTitleBar();
    co_await hideTitleBar;
    auto askFullScreen = windowManager.isFullScreen();
    if (co_await askFullScreen) {
        auto leave = windowManager.setFullScreen(false);
        co_await leave;
    }
    auto askMaximized = windowManager.isMaximized();
    if (co_await askMaximized) {
        auto unmaximize = windowManager.unmaximize();
        co_await unmaximize;
    }
    auto askMinimized = windowManager.isMinimized();
    if (co_await askMinimized) {
        auto restore = windowManager.restore();
        co_await restore;
    }
    auto resize = windowManager.setSize(options.size);
    co_await resize;
    auto center = windowManager.center();
    co_await center;
    auto minimum = windowManager.setMinimumSize(options.minimumSize);
    co_await minimum;
    auto background = windowManager.setBackgroundColor(options.background);
    co_await background;
    auto title = windowManager.setTitle(options.title);
    co_await title;
}

QCoro::Task<> showAndFocus(plugins::WindowManagerClient windowManager) {
    try {
        auto show = windowManager.show();
        co_await show;
        auto focus = windowManager.focus();
        co_await focus;
    } catch (const std::exception& error) {
        qWarning() << "[Startup] could not show the window:" << error.what();
    }
}

}  // namespace quillory
