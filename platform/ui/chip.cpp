#include "platform/ui/chip.h"

#include "platform/ui/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace quillory::ui {
namespace {

constexpr int kPaddingX = 12;
constexpr int kPaddingY = 8;
constexpr double kSoftFillOpacity = 0.30;

}  // namespace

ChipColors chipColors(const Theme& theme, const std::optional<ChipTint>& tint, bool selected, bool enabled) {
    ChipColors colors;
    if (!tint) {
        colors.fill = selected ? theme.colors.primary : theme.colors.surfaceAlt;
        colors.text = selected ? theme.colors.onPrimary : theme.colors.text;
    } else if (!selected) {
        colors = {theme.colors.surfaceAlt, theme.colors.border, theme.colors.text};
    } else if (tint->style == ChipTint::Style::Filled) {
        colors = {tint->color, tint->color, tint->textOnColor};
    } else {
        QColor soft = tint->color;
        soft.setAlphaF(kSoftFillOpacity * tint->color.alphaF());
        colors = {soft, tint->color, tint->color};
    }
    if (!enabled)
        colors.text = theme.colors.textTertiary;
    return colors;
}

Chip::Chip(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Chip::sizeHint() const {
    const Theme& theme = themeOf(this);
    const QFontMetrics metrics(theme.font(TextRole::Caption));
    const double s = theme.textScale;
    return {metrics.horizontalAdvance(text()) + qRound(2 * kPaddingX * s),
            metrics.height() + qRound(2 * kPaddingY * s)};
}

void Chip::setTint(std::optional<ChipTint> tint) {
    tint_ = std::move(tint);
    update();
}

void Chip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        updateGeometry();
}

void Chip::paintEvent(QPaintEvent*) {
    const Theme& theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChipColors colors = chipColors(theme, tint_, isChecked(), isEnabled());
    QColor fill = colors.fill;
    if (underMouse() && isEnabled())
        fill = theme.dark ? fill.lighter(115) : fill.darker(104);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, fill);
    if (colors.outline.isValid()) {
        QPainterPath inner;
        const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        inner.addRoundedRect(edge, edge.height() / 2.0, edge.height() / 2.0);
        painter.strokePath(inner, QPen(colors.outline, 1));
    }
    if (showsFocusRing(this)) {
        painter.setPen(QPen(theme.colors.primary, 1.5));
        painter.drawPath(pill);
    }
    painter.setFont(theme.font(TextRole::Caption));
    painter.setPen(colors.text);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quillory::ui
