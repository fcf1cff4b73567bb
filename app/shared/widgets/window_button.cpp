/*
 * Paints a fixed 46 by 32 title-bar button with a glyph icon, fading a hover background in and out
 * over 120 ms. The close style uses a red background and moves the glyph toward white as the hover
 * rises. Tab focus draws an accent outline.
 */
#include "app/shared/widgets/window_button.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/color_math.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory {
namespace {

constexpr int kHoverMs = 120;
const QColor kCloseRed(0xFFE81123);

}  // namespace

WindowButton::WindowButton(char16_t icon, int iconSize, const QString& tooltip, bool closeStyle,
                           QWidget* parent)
    : QAbstractButton(parent), closeStyle_(closeStyle) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(46, 32);
    // setIcon also sets the tooltip and the accessible name, so both always match the current
    // glyph.
    setIcon(icon, iconSize, tooltip);
    hoverAnimation_.setDuration(kHoverMs);
    connect(&hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        hover_ = value.toDouble();
        update();
    });
}

// Can be called after construction to change the glyph, its size and its text together, and
// repaints at once.
void WindowButton::setIcon(char16_t icon, int iconSize, const QString& tooltip) {
    icon_ = icon;
    iconSize_ = iconSize;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    update();
}

void WindowButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    animateHover(1);
}

void WindowButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    animateHover(0);
}

void WindowButton::animateHover(double target) {
    // Starting from the current hover_ lets a quick leave during the fade-in reverse from where it
    // is instead of jumping.
    hoverAnimation_.stop();
    hoverAnimation_.setStartValue(hover_);
    hoverAnimation_.setEndValue(target);
    hoverAnimation_.start();
}

void WindowButton::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    QColor hoverColor = closeStyle_ ? kCloseRed : colors.surfaceAlt;
    // Blending from the same colour at alpha 0 means only the opacity changes as hover_ rises.
    QColor transparent = hoverColor;
    transparent.setAlpha(0);
    painter.fillRect(rect(), ui::mixColours(transparent, hoverColor, hover_));
    const QColor idle = colors.textSecondary;
    painter.setPen(closeStyle_ ? ui::mixColours(idle, Qt::white, hover_) : idle);
    painter.setFont(ui::iconFont(iconSize_));
    painter.drawText(rect(), Qt::AlignCenter, QString(QChar(icon_)));
    if (ui::showsFocusRing(this)) {
        painter.setPen(QPen(colors.accent, 1.5));
        // The rectangle is inset so the 1.5-pixel pen stays inside the button's edges.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

}  // namespace quillory
