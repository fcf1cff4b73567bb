/*
 * Builds the frame shared by the auth pages: a title bar, then a body that takes the remaining
 * height, holding a scrollable page that centres one column no wider than kColumnWidth. Subclasses
 * fill that column through column() and through the button helpers, which parent each button to
 * this page so Qt deletes it with the page.
 */
#include "app/features/auth/widgets/auth_page.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/custom_title_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

AuthPage::AuthPage(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new CustomTitleBar(this));

    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    // A stretch factor of 1 gives the body all the height left below the title bar.
    outer->addWidget(body_, 1);

    // The page is created without a parent and handed to ui::scrollPage; what that call returns is
    // what goes into the body.
    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(24, 32, 24, 32);
    auto* columnBox = new QWidget(page);
    columnBox->setMaximumWidth(kColumnWidth);
    columnBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_ = new QVBoxLayout(columnBox);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // The side stretches of 1 against the column's stretch of 100 let the column grow to its 420
    // px cap before the sides take the rest equally. For example, 1000 px minus 48 px of margins
    // leaves 952; the column takes 420 and each side gets about 266, less layout spacing.
    centring->addStretch(1);
    centring->addWidget(columnBox, 100, Qt::AlignVCenter);
    centring->addStretch(1);
    bodyLayout->addWidget(ui::scrollPage(page, body_));
}

void AuthPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole rect is filled on every paint with the background colour looked up for this
    // widget.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

QPushButton* AuthPage::textButton(const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* AuthPage::primaryButton(const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setProperty("variant", QStringLiteral("filled"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(52);
    ui::setTextRole(button, ui::TextRole::LabelStrong);
    return button;
}

// The stretches on both sides centre the question and its button together. The row goes at the end
// of the column, so the order of calls sets its place.
QPushButton* AuthPage::addQuestionRow(const QString& question, const QString& answer) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* label = new QLabel(question, this);
    ui::setTextColor(label, ui::TextColor::Secondary);
    row->addWidget(label);
    QPushButton* button = textButton(answer);
    row->addWidget(button);
    row->addStretch(1);
    column_->addLayout(row);
    return button;
}

}  // namespace quillory
