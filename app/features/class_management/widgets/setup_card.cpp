/*
 * SetupCard is a TitledCard with the set-up pages' margins, spacing, icon size and title style.
 * After the base card paints, it draws a thin rounded outline on top. drawSetupCardOutline does
 * that drawing and can also be used by other widgets on the same page.
 */
#include "app/features/class_management/widgets/setup_card.h"

#include <QPainter>

namespace quillory {

SetupCard::SetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title, QWidget* parent)
    : TitledCard(icon, iconColor, title,
                 {.margins = {16, 14, 16, 16},
                  .spacing = 12,
                  .headerSpacing = 8,
                  .iconSize = 18,
                  .titleRole = ui::TextRole::LabelStrong},
                 parent) {}

void SetupCard::paintEvent(QPaintEvent* event) {
    TitledCard::paintEvent(event);
    QPainter painter(this);
    drawSetupCardOutline(painter, this);
}

void drawSetupCardOutline(QPainter& painter, const QWidget* card) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppColorsContext::colors(card).border, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-px antialiased pen on pixel rows inside the widget, so
    // the line is neither clipped nor blurred across two pixels.
    painter.drawRoundedRect(QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace quillory
