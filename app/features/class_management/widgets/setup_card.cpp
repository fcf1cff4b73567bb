#include "app/features/class_management/widgets/setup_card.h"

#include "app/features/class_management/widgets/setup_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

SetupCard::SetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title, QWidget* parent)
    : ui::Card(parent) {
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(12);
    header_ = new QHBoxLayout;
    header_->setSpacing(8);
    header_->addWidget(new GlyphLabel(icon, 18, iconColor, this));
    header_->addWidget(setupLabel(title, ui::TextRole::LabelStrong, ui::TextColor::Primary, this));
    header_->addStretch(1);
    layout->addLayout(header_);
    body_ = new QVBoxLayout;
    body_->setSpacing(10);
    layout->addLayout(body_);
}

void SetupCard::addBesideTitle(QWidget* widget) {
    header_->insertWidget(header_->count() - 1, widget);
}

void SetupCard::paintEvent(QPaintEvent* event) {
    ui::Card::paintEvent(event);
    QPainter painter(this);
    drawSetupCardOutline(painter, this);
}

void drawSetupCardOutline(QPainter& painter, const QWidget* card) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppColorsContext::colors(card).border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace quillory
