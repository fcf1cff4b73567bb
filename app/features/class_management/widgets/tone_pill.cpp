/*
 * Draws a short text in a rounded pill whose colour is read from the colour set each time it
 * paints. setText stores the text and asks for new geometry, since the width depends on the text;
 * setTone only repaints. sizeHint and paintEvent share inset and textFont, so the measured size
 * matches what is drawn. The badge and chip styles differ in padding, weight and colours.
 */
#include "app/features/class_management/widgets/tone_pill.h"

#include "platform/ui/chip.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/text_size.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

// Also passed to readableOnTint, so the text colour is chosen against this same fill.
constexpr double kBadgeFillOpacity = 0.18;

}  // namespace

TonePill::TonePill(const QString& text, GlyphLabel::ColorPick tone, Style style, QWidget* parent)
    : QWidget(parent), tone_(tone), style_(style) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setText(text);
}

void TonePill::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void TonePill::setTone(GlyphLabel::ColorPick tone) {
    tone_ = tone;
    update();
}

QColor TonePill::toneColor() const {
    return AppColorsContext::colors(this).*tone_;
}

QMargins TonePill::inset() const {
    // A badge gets 8 px of padding at each end and 1 px above and below. A chip gets 4 px and 2
    // px.
    return style_ == Style::badge ? QMargins(8, 1, 8, 1) : QMargins(4, 2, 4, 2);
}

QFont TonePill::textFont() const {
    const ui::Theme& theme = ui::themeOf(this);
    QFont font = theme.font(ui::TextRole::Caption);
    // Uses 10 px text scaled by the theme's text scale.
    font.setPixelSize(ui::scaledTextPixelSize(10, theme.textScale));
    font.setWeight(style_ == Style::badge ? QFont::Bold : QFont::Medium);
    return font;
}

QSize TonePill::sizeHint() const {
    const QFontMetrics metrics(textFont());
    const QMargins margins = inset();
    // One pixel is added beyond the text width. For example, 40-pixel badge text gives a width of
    // 40 + 16 + 1 = 57.
    return {metrics.horizontalAdvance(text_) + margins.left() + margins.right() + 1,
            metrics.height() + margins.top() + margins.bottom()};
}

QSize TonePill::minimumSizeHint() const {
    const QMargins margins = inset();
    // The minimum keeps only the padding plus one line height across, so the text can shrink to an
    // ellipsis.
    return {margins.left() + margins.right() + QFontMetrics(textFont()).height(), sizeHint().height()};
}

void TonePill::paintEvent(QPaintEvent*) {
    const QColor tone = toneColor();
    ui::ChipColors colors;
    if (style_ == Style::chip) {
        colors = ui::chipColors(ui::themeOf(this), ui::ChipTint{tone, ui::ChipTint::Style::Soft}, true, true);
    } else {
        colors.fill = ui::withAlpha(tone, kBadgeFillOpacity);
        colors.text = ui::readableOnTint(tone, kBadgeFillOpacity, ui::themeOf(this));
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    // A radius of half the height makes both ends fully round.
    pill.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(pill, colors.fill);
    // The outline is drawn only when the colours give a valid one.
    if (colors.outline.isValid()) {
        painter.setPen(QPen(colors.outline, 1));
        painter.drawPath(pill);
    }
    painter.setFont(textFont());
    painter.setPen(colors.text);
    const QRect textArea = rect().marginsRemoved(inset());
    painter.drawText(textArea, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text_, Qt::ElideRight, textArea.width()));
}

}  // namespace quillory
