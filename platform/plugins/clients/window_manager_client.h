#pragma once

#include "platform/engine/messenger.h"
#include "platform/plugins/geometry_values.h"

#include <QColor>
#include <QCoroTask>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace quillory::plugins {

enum class WindowEvent { Maximize, Unmaximize };

// What the window manager's ready-to-show step gives the window.
struct ReadyToShowOptions {
    QSize size;
    QSize minimumSize;
    QColor background;
    QString title;
};

// The program's top-level window, through the window-manager plug-in. Sizes and positions are in
// logical pixels.
//
// Channel "quillory/window_manager" (arguments are maps; a rect is {"x", "y", "width", "height"}):
//   "hideTitleBar"                              system title bar hidden, window-button functions kept
//   "isFullScreen", "isMaximized", "isMinimized" -> bool
//   "setFullScreen" {"value": bool}
//   "maximize", "unmaximize", "minimize", "restore" (from minimised), "show", "focus"
//   "close" -> bool (false when the close was refused)
//   "getBounds" -> rect of the window frame
//   "setPosition" {"x", "y"}; "setSize" and "setMinimumSize" {"width", "height"}
//   "setBackgroundColor" {"argb": unsigned 32-bit}; "setTitle" {"title": text}
//   "readyToShow" {"size", "minimumSize": {"width", "height"}, "argb", "title", "centerIn": rect (absent:
//       the window stays where it is)}: the ready-to-show step, applied in one go in the order of
//       WindowManagerClient::readyToShow; malformed arguments change nothing
//   "startSystemMove"; "startSystemResize" {"edges": ["top" | "bottom" | "left" | "right", ...]}
//       -> bool: whether the system took over the drag
// Methods without a result answer null. Errors: "no-window", "invalid-arguments", "not-implemented".
// Event channel "quillory/window_manager/events": the texts "maximize" and "unmaximize".
//
// The window is always shown in the task bar.
class WindowManagerClient {
public:
    explicit WindowManagerClient(engine::Messenger& messenger) : messenger_(&messenger) {}

    QCoro::Task<> hideTitleBar() const;
    QCoro::Task<bool> isFullScreen() const;
    QCoro::Task<> setFullScreen(bool fullScreen) const;
    QCoro::Task<bool> isMaximized() const;
    QCoro::Task<bool> isMinimized() const;
    QCoro::Task<> maximize() const;
    QCoro::Task<> unmaximize() const;
    QCoro::Task<> minimize() const;
    QCoro::Task<> restore() const;
    QCoro::Task<> show() const;
    QCoro::Task<> focus() const;
    QCoro::Task<bool> close() const;

    QCoro::Task<QRect> bounds() const;
    QCoro::Task<> setPosition(QPoint position) const;
    QCoro::Task<> setSize(QSize size) const;
    QCoro::Task<> setMinimumSize(QSize size) const;

    QCoro::Task<> setBackgroundColor(QColor color) const;
    QCoro::Task<> setTitle(const QString& title) const;

    // The ready-to-show step: the system title bar hidden, out of full screen, un-maximised and restored,
    // the size, centred on the visible area of the display under the pointer (of the primary display
    // when the pointer is on none), the minimum size, the background and the title. One call, so the
    // window changes and repaints once.
    QCoro::Task<> readyToShow(ReadyToShowOptions options) const;

    QCoro::Task<bool> startSystemMove() const;
    QCoro::Task<bool> startSystemResize(Qt::Edges edges) const;

    // Maximise and un-maximise events until the subscription ends.
    engine::Subscription subscribe(std::function<void(WindowEvent)> onEvent) const;

private:
    QCoro::Task<QVariant> call(const QString& method, const QVariantMap& arguments = {}) const;

    engine::Messenger* messenger_;
};

}  // namespace quillory::plugins
