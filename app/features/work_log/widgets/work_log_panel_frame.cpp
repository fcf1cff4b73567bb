/*
 * Paints the work-log page's rounded panel and makes its one-pixel dividers. Both read their
 * colours from the widget's colour set at paint time rather than storing them, so a theme change
 * shows on the next repaint.
 */
#include "app/features/work_log/widgets/work_log_panel_frame.h"

#include "app/core/theme/app_colors_extension.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

// Draws the border colour whatever the theme, picked when painted.
class Divider : public QFrame {
public:
    // The fixed height of 1 makes the divider exactly one line of the border colour; its width
    // follows the layout.
    explicit Divider(QWidget* parent) : QFrame(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is looked up on every paint, so the divider follows a theme switch without
        // being rebuilt.
        QPainter(this).fillRect(rect(), AppColorsContext::colors(this).border);
    }
};

}  // namespace

void paintPanelFrame(QWidget* panel) {
    const AppColorsExtension& colors = AppColorsContext::colors(panel);
    QPainter painter(panel);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Inset by half a pixel, so the 1-pixel pen falls on pixel centres and the border is not
    // clipped at the widget's edges.
    path.addRoundedRect(QRectF(panel->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(path, colors.surface);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(path);
}

QFrame* panelDivider(QWidget* parent) {
    return new Divider(parent);
}

}  // namespace quillory
