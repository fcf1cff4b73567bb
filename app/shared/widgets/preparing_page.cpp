/*
 * Placeholder page that shows a title and a secondary "준비 중" note, centred both ways.
 */
#include "app/shared/widgets/preparing_page.h"

#include "platform/ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

PreparingPage::PreparingPage(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(8);
    // Stretches before and after the two labels keep them vertically centred at any page height.
    column->addStretch(1);
    auto* heading = new QLabel(title, this);
    heading->setAlignment(Qt::AlignCenter);
    ui::setTextRole(heading, ui::TextRole::Title);
    column->addWidget(heading);
    auto* note = new QLabel(QStringLiteral("준비 중"), this);
    note->setAlignment(Qt::AlignCenter);
    ui::setTextRole(note, ui::TextRole::Body);
    ui::setTextColor(note, ui::TextColor::Secondary);
    column->addWidget(note);
    column->addStretch(1);
}

}  // namespace quillory
