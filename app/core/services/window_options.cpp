#include "app/core/services/window_options.h"

#include <QDebug>

namespace quillory {

QCoro::Task<> applyWindowOptions(plugins::WindowManagerClient windowManager, WindowOptions options) {
    auto ready = windowManager.readyToShow(
        {options.size, options.minimumSize, options.background, std::move(options.title)});
    co_await ready;
}

QCoro::Task<> showAndFocus(plugins::WindowManagerClient windowManager) {
    // Both asked at once, in this order: the focus then reaches the window while the window system is still
    // mapping it, before its first frame. Asked once the show had been answered, it came after that frame,
    // and on X11 focusing waits until the server has taken in everything sent before (the whole frame).
    auto show = windowManager.show();
    auto focus = windowManager.focus();
    try {
        co_await show;
    } catch (const std::exception& error) {
        qWarning() << "[Startup] could not show the window:" << error.what();
    }
    try {
        co_await focus;
    } catch (const std::exception& error) {
        qWarning() << "[Startup] could not focus the window:" << error.what();
    }
}

}  // namespace quillory
