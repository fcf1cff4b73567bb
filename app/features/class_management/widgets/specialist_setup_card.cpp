#include "app/features/class_management/widgets/specialist_setup_card.h"

#include <QPainter>

namespace quillory {

SpecialistSetupCard::SpecialistSetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
                                         QWidget* parent)
    : ui::CollapsibleCard(title, parent) {
    // The card paints its own background: the style sheet draws no corner rounder than half its height.
    setStyleSheet(QStringLiteral("quillory--SpecialistSetupCard { background: transparent; }"));
    header()->addLeading(new GlyphLabel(icon, 18, iconColor, this));
}

void SpecialistSetupCard::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.border, 1));
    painter.setBrush(colors.surface);
    // A folded card is lower than two corners: it becomes a pill.
    const qreal radius = qMin<qreal>(kCornerRadius, height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace quillory
