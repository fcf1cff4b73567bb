/*
 * Widget that draws one line of text, shortened in the middle by middleEllipsize to its current
 * width on every paint. The font comes from the optional style or the theme's body font, and the
 * colour from setColor or the theme's text colour. The size hint asks for the full text width,
 * while the minimum width is 0, so layouts can squeeze it and the ellipsis takes over.
 */
#include "app/shared/widgets/middle_ellipsis_text.h"

#include "app/shared/widgets/middle_ellipsis.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quillory {

MiddleEllipsisText::MiddleEllipsisText(const QString& text, std::optional<ui::TextStyle> style,
                                       QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
    // The vertical policy is fixed, so the widget is always one font line tall.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setText(text);
}

void MiddleEllipsisText::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    // sizeHint depends on the text, so the layout is told to ask for it again.
    updateGeometry();
    update();
}

void MiddleEllipsisText::setColor(std::optional<QColor> color) {
    color_ = color;
    update();
}

QFont MiddleEllipsisText::font() const {
    const ui::Theme& theme = ui::themeOf(this);
    return style_ ? style_->font(theme.textScale) : theme.font(ui::TextRole::Body);
}

QString MiddleEllipsisText::shownText() const {
    const QFontMetricsF metrics(font());
    // The full widget width is the budget, matching the rect the text is drawn into.
    const qreal available = width();
    return middleEllipsize(
        text_, [&](const QString& candidate) { return metrics.horizontalAdvance(candidate) <= available; });
}

QSize MiddleEllipsisText::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {qCeil(metrics.horizontalAdvance(text_)), qCeil(metrics.height())};
}

QSize MiddleEllipsisText::minimumSizeHint() const {
    // Zero minimum width lets a layout shrink the widget below the text width; shownText then
    // shortens the text.
    return {0, sizeHint().height()};
}

void MiddleEllipsisText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Clipping keeps a first character that still overflows from being drawn outside the widget.
    painter.setClipRect(rect());
    painter.setFont(font());
    painter.setPen(color_.value_or(ui::themeOf(this).colors.text));
    const Qt::Alignment alignment =
        Qt::AlignVCenter | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    painter.drawText(rect(), alignment | Qt::TextSingleLine, shownText());
}

}  // namespace quillory
