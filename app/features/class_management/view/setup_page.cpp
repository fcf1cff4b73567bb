/*
 * Lays out one set-up page: a header row and the added sections in a width-capped column, centred
 * between stretches and wrapped in a scroll page. The column's layout always ends with a stretch
 * and a 16-pixel space, and addSection inserts before them.
 */
#include "app/features/class_management/view/setup_page.h"

#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/scroll_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

SetupPage::SetupPage(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(16, 16, 16, 16);
    column_ = new QWidget(page);
    column_->setMaximumWidth(kMaxWidth);
    centring->addStretch(1);
    // The 1:100:1 stretch factors give the column nearly all the width until it reaches kMaxWidth;
    // after that, the side stretches share the rest and centre it.
    centring->addWidget(column_, 100);
    centring->addStretch(1);
    sections_ = new QVBoxLayout(column_);
    sections_->setContentsMargins(0, 0, 0, 0);
    sections_->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new GlyphLabel(icon, 18, iconColor, column_));
    QLabel* heading = setupLabel(title, ui::TextRole::Title, ui::TextColor::Primary, column_);
    heading->setAccessibleName(title);
    header->addWidget(heading, 1);
    sections_->addLayout(header);
    sections_->addStretch(1);
    sections_->addSpacing(16);
    outer->addWidget(ui::scrollPage(page, this));
}

void SetupPage::addSection(QWidget* section, int gapAbove) {
    // Before the closing stretch and end space.
    const int at = sections_->count() - 2;
    // On a fresh page the items are the header, the stretch and the end space, so at is 1. The
    // spacer is the gap less the layout's spacing: a gap of 12 gives 4.
    if (gapAbove > 0)
        sections_->insertSpacing(at, gapAbove - sections_->spacing());
    section->setParent(column_);
    // Recounted, because an inserted spacer moves the stretch down one place; the section lands
    // after its spacer.
    sections_->insertWidget(sections_->count() - 2, section);
}

QList<QWidget*> SetupPage::sections() const {
    QList<QWidget*> shown;
    for (int index = 0; index < sections_->count(); ++index) {
        // Only widget items count, which leaves out the header layout, the spacers and the
        // stretch.
        if (QWidget* section = sections_->itemAt(index)->widget())
            shown.append(section);
    }
    return shown;
}

}  // namespace quillory
