/*
 * Paints one sidebar menu button by hand: a rounded hover fill, an accent tint whose strength
 * follows an animated emphasis value, an icon glyph, a selection dot and an elided label.
 * setSelected moves the emphasis between 0 and 1 and animates only while the entry is visible.
 * setCollapsed switches between a 40-pixel icon-only entry and a 160-pixel one with a label. In
 * the collapsed state, hovering starts a timer that shows the label as a tooltip. The dot's colour
 * is the colour-set member chosen at construction.
 */
#include "app/shared/widgets/sidebar_entry.h"

#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace quillory {
namespace {

constexpr int kIconSize = 20;
constexpr int kPadding = 12;
constexpr int kDot = 6;
constexpr int kTooltipDelayMs = 400;
constexpr int kChangeMs = 180;

// Blends the RGB channels linearly and drops alpha: t 0 gives from, 1 gives to and 0.5 the
// midpoint. It fades the icon from the secondary text colour to the accent as emphasis rises.
QColor mixOpaque(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

}  // namespace

SidebarEntry::SidebarEntry(const QString& path, char16_t icon, const QString& label,
                           QColor AppColorsExtension::*accent, QWidget* parent)
    : QAbstractButton(parent), path_(path), icon_(icon), accent_(accent) {
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    emphasisAnimation_.setDuration(kChangeMs);
    // Each animation step stores its value in emphasis_ and repaints, and paintEvent reads
    // emphasis_ for both the tint and the icon colour.
    connect(&emphasisAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        emphasis_ = value.toDouble();
        update();
    });
    tooltipDelay_.setSingleShot(true);
    tooltipDelay_.setInterval(kTooltipDelayMs);
    connect(&tooltipDelay_, &QTimer::timeout, this,
            [this] { ui::showPlainToolTip(mapToGlobal(QPoint(width(), height() / 2)), text(), this); });
}

void SidebarEntry::setSelected(bool selected) {
    // A repeated call with the same state returns early and does not restart the fade.
    if (selected == selected_)
        return;
    selected_ = selected;
    emphasisAnimation_.stop();
    // A hidden entry jumps straight to the end value, so it appears in the right state without
    // playing a fade nobody saw.
    if (!isVisible()) {
        emphasis_ = selected ? 1 : 0;
        update();
        return;
    }
    // Starting from the current emphasis_ instead of 0 or 1 lets a reversal in the middle of a
    // fade carry on smoothly.
    emphasisAnimation_.setStartValue(emphasis_);
    emphasisAnimation_.setEndValue(selected ? 1.0 : 0.0);
    emphasisAnimation_.start();
}

void SidebarEntry::setCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    updateGeometry();
    update();
}

QSize SidebarEntry::sizeHint() const {
    const QFontMetrics metrics(ui::themeOf(this).font(ui::TextRole::Label));
    // The height is 40, or the label font height plus 20 when that is larger. For example, a
    // 24-pixel font gives 44.
    return {collapsed_ ? 40 : 160, qMax(40, metrics.height() + 20)};
}

void SidebarEntry::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // The delayed tooltip applies only when collapsed, because the label is not drawn then.
    if (collapsed_)
        tooltipDelay_.start();
    update();
}

void SidebarEntry::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    tooltipDelay_.stop();
    QToolTip::hideText();
    update();
}

void SidebarEntry::paintEvent(QPaintEvent*) {
    const ui::Theme& theme = ui::themeOf(this);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    // A selected entry gets no hover fill. The accent tint marks it instead, at up to 16% opacity
    // when emphasis is 1.
    if (underMouse() && !selected_)
        painter.fillPath(shape, colors.surfaceAlt);
    if (emphasis_ > 0) {
        QColor tint = colors.accent;
        tint.setAlphaF(0.16 * emphasis_);
        painter.fillPath(shape, tint);
    }
    if (ui::showsFocusRing(this)) {
        painter.setPen(QPen(colors.accent, 1.5));
        painter.drawPath(shape);
    }

    const QColor iconColor = mixOpaque(colors.textSecondary, colors.accent, emphasis_);
    const QRect iconBox =
        collapsed_ ? QRect((width() - kIconSize) / 2, (height() - kIconSize) / 2, kIconSize, kIconSize)
                   : QRect(kPadding, (height() - kIconSize) / 2, kIconSize, kIconSize);
    painter.setFont(ui::iconFont(kIconSize));
    painter.setPen(iconColor);
    painter.drawText(iconBox, Qt::AlignCenter, QString(QChar(icon_)));

    if (selected_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.*accent_);
        // When collapsed, the dot sits at the top right corner of the icon box. Otherwise it is
        // centred vertically, with its right edge kPadding in from the entry's right.
        const QPointF dot = collapsed_ ? QPointF(iconBox.right() + 2, iconBox.top() + 1)
                                       : QPointF(width() - kPadding - kDot / 2.0, height() / 2.0);
        painter.drawEllipse(dot, kDot / 2.0, kDot / 2.0);
    }
    if (collapsed_)
        return;

    QFont font = theme.font(ui::TextRole::Label);
    font.setWeight(selected_ ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(selected_ ? colors.textPrimary : colors.textSecondary);
    // With the expanded icon box at x 12 to 31, the label starts at 44. A selected label also
    // gives up 14 pixels on the right (the dot's 6 plus 8) so the text stays clear of the dot.
    const int labelLeft = iconBox.right() + 1 + kPadding;
    const QRect labelBox(labelLeft, 0, width() - labelLeft - kPadding - (selected_ ? kDot + 8 : 0), height());
    const QString label = QFontMetrics(font).elidedText(text(), Qt::ElideRight, labelBox.width());
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft, label);
}

}  // namespace quillory
