/*
 * Draws checkable pill-shaped chips by hand. chipColors turns the theme, an optional tint, and the
 * checked and enabled states into a fill, an outline, a text colour and a label weight.
 * currentColors feeds it the chip's own state and is the hook a subclass overrides. sizeHint and
 * paintEvent share leadingWidth, so the space measured for the symbol and label is the space they
 * are painted in.
 */
#include "platform/ui/chip.h"

#include "platform/ui/contrast.h"
#include "platform/ui/plain_text.h"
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
constexpr int kLeadingGap = 4;

QColor withOpacity(QColor color, double opacity) {
    // Multiplies rather than replaces the alpha: a colour already at half opacity, taken to 0.30,
    // ends at 0.15.
    color.setAlphaF(opacity * color.alphaF());
    return color;
}

}  // namespace

ChipColors chipColors(const Theme& theme, const std::optional<ChipTint>& tint, bool selected, bool enabled) {
    ChipColors colors;
    // Untinted chips leave the outline a default QColor, which is invalid, so paintEvent strokes
    // no outline.
    if (!tint) {
        colors.fill = selected ? theme.colors.primaryFill : theme.colors.surfaceAlt;
        colors.text = selected ? theme.colors.onPrimary : theme.colors.text;
    } else if (!selected) {
        colors = {theme.colors.surfaceAlt, theme.colors.border, theme.colors.text};
    } else if (tint->style == ChipTint::Style::Filled) {
        colors = {tint->color, tint->color, tint->textOnColor};
    } else if (tint->style == ChipTint::Style::Soft) {
        colors = {withOpacity(tint->color, kSoftFillOpacity), tint->color,
                  readableOnTint(tint->color, kSoftFillOpacity, theme), QFont::Bold};
    } else {
        colors = {withOpacity(tint->color, tint->tintOpacity), tint->color, theme.colors.text, QFont::Bold};
    }
    // In every branch a disabled chip keeps its fill and outline; only its text turns tertiary.
    if (!enabled)
        colors.text = theme.colors.textTertiary;
    return colors;
}

Chip::Chip(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setPaintedButtonText(this, text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Chip::sizeHint() const {
    const Theme& theme = themeOf(this);
    const QFontMetrics metrics(theme.font(TextRole::Caption));
    const double s = theme.textScale;
    // Padding scales with the theme's text scale: at 1.5 the horizontal padding adds qRound(2 * 12
    // * 1.5) = 36 pixels.
    return {leadingWidth() + metrics.horizontalAdvance(text()) + qRound(2 * kPaddingX * s),
            metrics.height() + qRound(2 * kPaddingY * s)};
}

int Chip::leadingWidth() const {
    if (!leading_)
        return 0;
    // The 4-pixel gap after the symbol counts only when a symbol is set, and it is not scaled.
    return QFontMetrics(leading_->font).horizontalAdvance(leading_->text) + kLeadingGap;
}

void Chip::setTint(std::optional<ChipTint> tint) {
    tint_ = std::move(tint);
    update();
}

void Chip::setLeading(std::optional<ChipLeading> leading) {
    leading_ = std::move(leading);
    // A symbol changes the chip's width, so layouts must ask again; a tint changes only colours,
    // so setTint just repaints.
    updateGeometry();
    update();
}

void Chip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // Layouts are asked for the size hint again because sizeHint measures with the theme's font.
    if (event->type() == QEvent::StyleChange)
        updateGeometry();
}

ChipColors Chip::currentColors() const {
    return chipColors(themeOf(this), tint_, isChecked(), isEnabled());
}

void Chip::paintEvent(QPaintEvent*) {
    const Theme& theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChipColors colors = currentColors();
    QColor fill = colors.fill;
    // Hover lightens the fill by 15 % in the dark theme and darkens it by 4 % in the light one; a
    // disabled chip gets no shade.
    if (underMouse() && isEnabled())
        fill = theme.dark ? fill.lighter(115) : fill.darker(104);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, fill);
    if (colors.outline.isValid()) {
        QPainterPath inner;
        // The outline path is inset by half the pen width so the whole stroke lies inside the
        // widget rather than being cut at its edge.
        const qreal half = colors.outlineWidth / 2;
        const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
        inner.addRoundedRect(edge, edge.height() / 2.0, edge.height() / 2.0);
        painter.strokePath(inner, QPen(colors.outline, colors.outlineWidth));
    }
    if (showsFocusRing(this)) {
        painter.setPen(QPen(theme.colors.primary, 1.5));
        painter.drawPath(pill);
    }
    QFont font = theme.font(TextRole::Caption);
    if (colors.weight != 0)
        font.setWeight(QFont::Weight(colors.weight));
    // The symbol and the label side by side, centred together.
    const int labelWidth = QFontMetrics(font).horizontalAdvance(text());
    // For example, width 100, a symbol width of 20 and a label width of 40 give left = 20, so the
    // symbol spans 20–40 and the label 40–80.
    const int left = (width() - leadingWidth() - labelWidth) / 2;
    if (leading_) {
        painter.setFont(leading_->font);
        // While disabled, the symbol gives up its own colour for the tertiary text colour.
        painter.setPen(isEnabled() ? leading_->color : colors.text);
        painter.drawText(QRect(left, 0, leadingWidth(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         leading_->text);
    }
    painter.setFont(font);
    painter.setPen(colors.text);
    painter.drawText(QRect(left + leadingWidth(), 0, labelWidth + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace quillory::ui
