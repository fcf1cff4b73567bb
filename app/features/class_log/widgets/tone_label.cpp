#include "app/features/class_log/widgets/tone_label.h"

#include <QPainter>

namespace quillory {

ToneLabel::ToneLabel(const QString& text, ColorPick color, QWidget* parent)
    : QLabel(text, parent), color_(color) {
    setTextFormat(Qt::PlainText);
}

void ToneLabel::setColor(ColorPick color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void ToneLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(AppColorsContext::colors(this).*color_);
    const QRect box = contentsRect();
    int flags = static_cast<int>(alignment());
    if (wordWrap()) {
        painter.drawText(box, flags | Qt::TextWordWrap, text());
        return;
    }
    painter.drawText(box, flags, fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

}  // namespace quillory
