#include "app/features/class_management/widgets/tone_pill.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {

TonePill::TonePill(const QString& text, GlyphLabel::ColorPick tone, Look look, QWidget* parent)
    : QWidget(parent), tone_(tone), look_(look) {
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
    return tone_(AppColorsContext::colors(this));
}

QFont TonePill::textFont() const {
    QFont font = ui::themeOf(this).font(ui::TextRole::Caption);
    font.setPixelSize(qRound(look_.pixelSize * ui::themeOf(this).textScale));
    font.setWeight(static_cast<QFont::Weight>(look_.weight));
    return font;
}

QSize TonePill::sizeHint() const {
    const QFontMetrics metrics(textFont());
    return {metrics.horizontalAdvance(text_) + look_.inset.left() + look_.inset.right() + 1,
            metrics.height() + look_.inset.top() + look_.inset.bottom()};
}

QSize TonePill::minimumSizeHint() const {
    return {look_.inset.left() + look_.inset.right() + QFontMetrics(textFont()).height(),
            sizeHint().height()};
}

void TonePill::paintEvent(QPaintEvent*) {
    const QColor tone = toneColor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    pill.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    QColor fill = tone;
    fill.setAlphaF(look_.fillOpacity);
    painter.fillPath(pill, fill);
    if (look_.borderOpacity) {
        QColor border = tone;
        border.setAlphaF(*look_.borderOpacity);
        painter.setPen(QPen(border, 1));
        painter.drawPath(pill);
    }
    painter.setFont(textFont());
    painter.setPen(tone);
    const QRect textArea = rect().marginsRemoved(look_.inset);
    painter.drawText(textArea, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text_, Qt::ElideRight, textArea.width()));
}

}  // namespace quillory
