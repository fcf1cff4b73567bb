/*
 * Replaces the platform style's check-box indicators, on check boxes and in item-view rows alike,
 * with a rounded box coloured from the theme of the widget being painted. Every other primitive
 * and metric is left to the wrapped style. pixelMetric reports the box size so layouts reserve
 * room for it, drawPrimitive hands indicator painting to paintCheckBox, and installThemeStyle
 * wraps a fresh copy of the current style once.
 */
#include "platform/ui/theme_style.h"

#include "platform/ui/color_math.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace quillory::ui {
namespace {

// Both indicator metrics report this size; paintCheckBox never draws larger, though it draws
// smaller when the rectangle is smaller.
constexpr int kBoxSize = 18;
constexpr double kRadius = 4;
// The outline is this share of the way from the field colour to the text colour: clearly a box on any
// page, yet lighter than the text beside it.
constexpr double kOutlineStrength = 0.7;

// Ticked and partly ticked boxes are filled without an outline and carry a mark, while an unticked
// box is outlined over the surface colour; a disabled box uses the tertiary text colour for both
// fill and outline.
void paintCheckBox(const QStyleOption& option, QPainter& painter, const ThemeColors& colors) {
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool ticked = option.state & QStyle::State_On;
    const bool partly = option.state & QStyle::State_NoChange;
    const QColor& field = colors.surface;
    const QColor outline = enabled ? mixColours(field, colors.text, kOutlineStrength) : colors.textTertiary;
    const QColor fill = enabled ? colors.primary : colors.textTertiary;
    const QColor& mark = colors.onPrimary;

    // The box is the smaller side of the option rectangle, capped at kBoxSize, and centred in it:
    // a 30×12 rectangle gives a 12-pixel box 9 pixels in from the left.
    const int side = qMin(qMin(option.rect.width(), option.rect.height()), kBoxSize);
    const QRectF box(option.rect.x() + (option.rect.width() - side) / 2.0,
                     option.rect.y() + (option.rect.height() - side) / 2.0, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (ticked || partly) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, kRadius, kRadius);
        QPainterPath path;
        // A partly ticked box shows a horizontal dash over the middle 44% of its width.
        if (partly) {
            path.moveTo(box.left() + side * 0.28, box.center().y());
            path.lineTo(box.right() - side * 0.28, box.center().y());
        } else {
            // The tick's three points are fractions of the side, so the mark scales with the box.
            path.moveTo(box.left() + side * 0.24, box.top() + side * 0.52);
            path.lineTo(box.left() + side * 0.42, box.top() + side * 0.70);
            path.lineTo(box.left() + side * 0.77, box.top() + side * 0.32);
        }
        // The pen is 13% of the side but never thinner than 1.5; an 18-pixel box gets about 2.34.
        painter.setPen(QPen(mark, qMax(1.5, side * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    } else {
        painter.setPen(QPen(outline, 1.5));
        painter.setBrush(field);
        // Inset by half the 1.5 pen so the stroke lies inside the box instead of spilling past its
        // edge.
        painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), kRadius, kRadius);
    }
    // The ring appears only when focus last moved by keyboard, the same test showsFocusRing makes
    // for custom widgets; it sits 2.25 outside the box with a radius 2 larger, so it stays
    // concentric.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
        painter.setPen(QPen(colors.primary, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(-2.25, -2.25, 2.25, 2.25), kRadius + 2, kRadius + 2);
    }
    painter.restore();
}

}  // namespace

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return kBoxSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck) {
        // themeOf walks the widget's parents and falls back to the default theme when there is no
        // widget or no themed ancestor.
        paintCheckBox(*option, *painter, themeOf(widget).colors);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void installThemeStyle(QApplication& application) {
    // Returns early when the style is already a ThemeStyle, so a second call does not stack
    // proxies.
    if (dynamic_cast<ThemeStyle*>(application.style()))
        return;
    // A new instance of the current style is created by name for the proxy to own, instead of
    // wrapping the application's existing style object.
    QApplication::setStyle(new ThemeStyle(QStyleFactory::create(application.style()->name())));
}

}  // namespace quillory::ui
