#include "app/features/class_log/widgets/tone_label.h"

#include "platform/ui/contrast.h"
#include "platform/ui/theme.h"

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
    // Drawn on the dialog's surface: a pastel tone is deepened (or, in the dark theme, lightened) in its own
    // hue just as far as it needs to read there.
    painter.setPen(ui::readableOn(AppColorsContext::colors(this).*color_, ui::themeOf(this).colors.surface));
    const QRect box = contentsRect();
    int flags = static_cast<int>(alignment());
    if (wordWrap()) {
        painter.drawText(box, flags | Qt::TextWordWrap, text());
        return;
    }
    painter.drawText(box, flags, fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

}  // namespace quillory
