/*
 * Lays out a card as a header row stacked above a body layout, with every size taken from a Look.
 * The stretch at the end of the header is the boundary that decides where each add method places
 * its widget.
 */
#include "app/shared/widgets/titled_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

TitledCard::TitledCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title, const Look& look,
                       QWidget* parent)
    : ui::Card(parent) {
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(look.margins);
    layout->setSpacing(look.spacing);
    header_ = new QHBoxLayout;
    header_->setSpacing(look.headerSpacing);
    header_->addWidget(new GlyphLabel(icon, look.iconSize, iconColor, this));
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setAccessibleName(title);
    ui::setTextRole(heading, look.titleRole);
    header_->addWidget(heading);
    header_->addStretch(1);
    layout->addLayout(header_);
    body_ = new QVBoxLayout;
    body_->setSpacing(10);
    layout->addLayout(body_);
}

void TitledCard::addBesideTitle(QWidget* widget) {
    // Inserting at count() - 1 puts the widget just before the stretch, after the title and after
    // any widgets already added beside it.
    header_->insertWidget(header_->count() - 1, widget);
}

void TitledCard::addTrailing(QWidget* widget) {
    // Appended after the stretch, so the widget is pushed to the right end of the row.
    header_->addWidget(widget);
}

}  // namespace quillory
