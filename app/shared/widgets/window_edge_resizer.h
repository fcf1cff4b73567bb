#pragma once

#include "platform/plugins/clients/window_manager_client.h"

#include <QObject>

class QWidget;

namespace quillory {

// Lets the edges of a frameless window resize it: near an edge the pointer shows the resize cursor, and
// a press there hands the resize to the system. Does nothing while the window is maximised.
class WindowEdgeResizer : public QObject {
    Q_OBJECT
public:
    static constexpr int kGrip = 6;

    // Follows the window's maximise and un-maximise events; the program starts un-maximised.
    WindowEdgeResizer(QWidget* root, plugins::WindowManagerClient windowManager);

    // The edges within the grip of a point of the root view.
    static Qt::Edges edgesAt(const QPoint& point, const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* root_;
    plugins::WindowManagerClient windowManager_;
    engine::Subscription events_;
    bool maximized_ = false;
    bool cursorSet_ = false;
};

}  // namespace quillory
