#pragma once

#include "platform/plugins/clients/window_manager_client.h"

#include <QWidget>

namespace quillory {

class WindowButton;

// The window's own title bar (the system one is hidden): an empty area that moves the window when
// dragged and maximises or restores it on a double click, then minimise, maximise/restore and close.
class CustomTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit CustomTitleBar(QWidget* parent = nullptr);
    bool isMaximized() const { return maximized_; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setMaximized(bool maximized);
    QCoro::Task<> askMaximized();
    QCoro::Task<> toggleMaximized();

    plugins::WindowManagerClient windowManager_;
    engine::Subscription events_;
    WindowButton* maximizeButton_;
    bool maximized_ = false;
};

}  // namespace quillory
