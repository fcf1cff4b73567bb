/*
 * Lets a press and drag on the handle widget move its window. The constructor installs this object
 * as an event filter on the handle. A left press records where it happened. A move that gets far
 * enough from that point clears the record and starts a coroutine: it asks the window manager
 * whether the window is full screen and, if not, starts a system move. A release clears the
 * record. The filter always passes events on, and window-manager failures are only logged.
 */
#include "app/shared/widgets/window_drag.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QWidget>

namespace quillory {

// The handle becomes the QObject parent, so the filter is destroyed with the widget it watches.
WindowDrag::WindowDrag(QWidget* handle, plugins::WindowManagerClient windowManager)
    : QObject(handle), windowManager_(std::move(windowManager)) {
    handle->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton)
                pressedAt_ = press->position().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            // The distance is the Manhattan length |dx| + |dy|. A press at (10, 10) and a move to
            // (13, 12) give 5, which is compared against the platform's drag distance.
            if (pressedAt_ && (move->position().toPoint() - *pressedAt_).manhattanLength() >=
                                  QApplication::startDragDistance()) {
                // The record is cleared before the move starts, so later move events of the same
                // press cannot start a second system move.
                pressedAt_.reset();
                startMove(windowManager_);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            pressedAt_.reset();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// The client is a by-value parameter, so the coroutine frame keeps its own copy while it waits
// between the two calls.
QCoro::Task<> WindowDrag::startMove(plugins::WindowManagerClient windowManager) {
    try {
        auto asking = windowManager.isFullScreen();
        if (co_await asking)
            co_return;
        auto moving = windowManager.startSystemMove();
        co_await moving;
    } catch (const std::exception& error) {
        qDebug() << "[WindowDrag] move failed:" << error.what();
    }
}

}  // namespace quillory
