/*
 * Builds the plain surface widgets. Card asks for its styled background, Divider marks itself with
 * a "divider" property and one pixel of height, and SectionHeader lays out a title row above an
 * optional explanation line.
 */
#include "platform/ui/card.h"

#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory::ui {

Card::Card(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_StyledBackground);
}

SectionHeader::SectionHeader(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Trailing widgets are appended to this row after the title, whose stretch factor of 1 pushes
    // them to the right end.
    row_ = new QHBoxLayout;
    row_->setSpacing(8);
    title_ = new QLabel(title, this);
    setTextRole(title_, TextRole::Subtitle);
    row_->addWidget(title_, 1);
    column->addLayout(row_);
    if (!subtitle.isEmpty()) {
        auto* explanation = new QLabel(subtitle, this);
        explanation->setWordWrap(true);
        setTextRole(explanation, TextRole::BodySmall);
        setTextColor(explanation, TextColor::Secondary);
        column->addWidget(explanation);
    }
}

void SectionHeader::setTitle(const QString& title) {
    title_->setText(title);
}

void SectionHeader::addTrailing(QWidget* widget) {
    row_->addWidget(widget);
}

Divider::Divider(QWidget* parent) : QFrame(parent) {
    setProperty("divider", true);
    setFixedHeight(1);
}

}  // namespace quillory::ui
