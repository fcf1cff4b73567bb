#pragma once

#include <QWidget>

namespace quillory {

class LeftSidebar;

// The narrow layout's slide-in menu: a scrim over the body (black at 0.48 x the drawer's value) that
// closes the drawer when tapped, and the menu 280 px wide sliding in from the left.
class DrawerOverlay : public QWidget {
    Q_OBJECT
public:
    explicit DrawerOverlay(QWidget* parent);
    LeftSidebar* sidebar() const { return sidebar_; }
    void setValue(double value);

signals:
    void scrimTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSidebar();

    LeftSidebar* sidebar_;
    double value_ = 0;
};

}  // namespace quillory
