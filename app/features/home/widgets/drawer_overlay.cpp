/*
 * Draws the drawer's darkening scrim and slides its own LeftSidebar in from the left as setValue
 * changes the 0-to-1 value. The widget is hidden at 0 and is raised above its siblings on every
 * nonzero value.
 */
#include "app/features/home/widgets/drawer_overlay.h"

#include "app/features/home/widgets/shell_layout.h"
#include "app/shared/widgets/left_sidebar.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>

namespace quillory {

DrawerOverlay::DrawerOverlay(QWidget* parent) : QWidget(parent), sidebar_(new LeftSidebar(true, this)) {
    auto* shadow = new QGraphicsDropShadowEffect(sidebar_);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 110));
    sidebar_->setGraphicsEffect(shadow);
    hide();
}

void DrawerOverlay::setValue(double value) {
    value_ = value;
    setVisible(value > 0);
    if (value > 0)
        raise();
    placeSidebar();
    update();
}

void DrawerOverlay::placeSidebar() {
    const double width = ShellLayout::kDrawerWidth;
    // Example: at 0.5 the 280 px menu sits at x = -140, half shown. At 0 it lies wholly off to the
    // left.
    sidebar_->setGeometry(qRound(-width * (1 - value_)), 0, qRound(width), height());
}

void DrawerOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSidebar();
}

void DrawerOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.48 * value_));
}

void DrawerOverlay::mousePressEvent(QMouseEvent* event) {
    // Only a press outside the menu counts as a tap on the scrim.
    if (!sidebar_->geometry().contains(event->position().toPoint()))
        emit scrimTapped();
    // The press is accepted either way, so it does not propagate to the parent.
    event->accept();
}

}  // namespace quillory
