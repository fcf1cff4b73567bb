#pragma once

#include "platform/plugins/clients/window_manager_client.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace quillory {

// Makes a widget a handle of the window (the system title bar is hidden): a press dragged past the drag
// distance asks the window manager to move the window; a plain click or a double click is left alone.
// A window in full screen stays put.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    WindowDrag(QWidget* handle, plugins::WindowManagerClient windowManager);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QCoro::Task<> startMove(plugins::WindowManagerClient windowManager);

    plugins::WindowManagerClient windowManager_;
    std::optional<QPoint> pressedAt_;
};

}  // namespace quillory
