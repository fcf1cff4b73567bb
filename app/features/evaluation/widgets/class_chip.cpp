/*
 * Paints a checkable class chip by hand: a rounded tile whose fill, outline and label weight
 * follow the checked state, with a hover shade and a focus ring on top. Its size is always
 * measured with the bold font, and it asks for a new layout when its style or font changes so that
 * measure is taken again.
 */
#include "app/features/evaluation/widgets/class_chip.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/color_math.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

constexpr int kPaddingX = 14;
constexpr int kPaddingY = 6;
constexpr double kRadius = 10;
// Alpha levels for ui::withAlpha and outline widths in pixels: checked chips use the tint and
// thicker outline, unchecked ones the fill and thinner outline.
constexpr double kShownTint = 0.22;
constexpr double kShownOutline = 1.5;
constexpr double kRestingFill = 0.60;
constexpr double kRestingOutline = 0.8;

}  // namespace

ClassChip::ClassChip(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    ui::setPaintedButtonText(this, label);  // a class named by the teacher: "&" in it is no shortcut
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ClassChip::labelFont() const {
    QFont font = ui::themeOf(this).font(ui::TextRole::Body);
    font.setWeight(isChecked() ? QFont::Bold : QFont::Medium);
    return font;
}

QSize ClassChip::sizeHint() const {
    QFont bold = labelFont();
    bold.setWeight(QFont::Bold);  // as wide as it is when shown, so choosing a class moves nothing
    const QFontMetrics metrics(bold);
    return {metrics.horizontalAdvance(text()) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

void ClassChip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // sizeHint depends on the theme font, so a style or font change must invalidate the layout's
    // cached size or the chip keeps its old width.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateGeometry();
}

void ClassChip::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const ui::Theme& theme = ui::themeOf(this);
    const bool shown = isChecked();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double outline = shown ? kShownOutline : kRestingOutline;
    // The stroke is centred on the path, so the rectangle is inset by half the outline width to
    // keep it inside the widget: 0.75 px per side for a checked chip.
    const QRectF edge = QRectF(rect()).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
    QPainterPath tile;
    tile.addRoundedRect(edge, kRadius, kRadius);
    QColor fill =
        shown ? ui::withAlpha(colors.pastelBlue, kShownTint) : ui::withAlpha(colors.surfaceAlt, kRestingFill);
    if (underMouse() && isEnabled())
        fill = theme.dark ? fill.lighter(115) : fill.darker(104);
    painter.fillPath(tile, fill);
    painter.strokePath(tile, QPen(shown ? colors.pastelBlue : colors.border, outline));
    if (ui::showsFocusRing(this))
        painter.strokePath(tile, QPen(theme.colors.primary, 2));
    painter.setFont(labelFont());
    painter.setPen(colors.textPrimary);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quillory
