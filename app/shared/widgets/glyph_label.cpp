/*
 * Paints one icon-font glyph centred in a fixed square whose side is the pixel size, and lets
 * mouse events pass through to the widget beneath. The colour is a member pointer into the colour
 * set and is resolved at every paint, so the setters only store a value and schedule a repaint.
 */
#include "app/shared/widgets/glyph_label.h"

#include "platform/ui/icons.h"

#include <QPainter>

namespace quillory {

GlyphLabel::GlyphLabel(char16_t glyph, int pixelSize, ColorPick color, QWidget* parent)
    : QWidget(parent), glyph_(glyph), pixelSize_(pixelSize), color_(color) {
    setFixedSize(pixelSize, pixelSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GlyphLabel::setGlyph(char16_t glyph) {
    glyph_ = glyph;
    update();
}

void GlyphLabel::setColor(ColorPick color) {
    color_ = color;
    update();
}

QSize GlyphLabel::sizeHint() const {
    return {pixelSize_, pixelSize_};
}

void GlyphLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(ui::iconFont(pixelSize_));
    painter.setPen(AppColorsContext::colors(this).*color_);
    painter.drawText(rect(), Qt::AlignCenter, QString(QChar(glyph_)));
}

}  // namespace quillory
