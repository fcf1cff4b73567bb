#include "app/core/services/window_options.h"

#include <QDebug>

namespace quillory {

QCoro::Task<> applyWindowOptions(plugins::WindowManagerClient windowManager, WindowOptions options) {
    auto ready = windowManager.readyToShow(
        {options.size, options.minimumSize, options.background, std::move(options.title)});
    co_await ready;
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
