#include "app/features/auth/widgets/auth_page.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/custom_title_bar.h"
#include "platform/ui/scroll_page.h"

#include <QPainter>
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
    outer->addWidget(body_, 1);

    auto* page = new QWidget;
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(24, 32, 24, 32);
    auto* columnBox = new QWidget(page);
    columnBox->setMaximumWidth(kColumnWidth);
    columnBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_ = new QVBoxLayout(columnBox);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    centring->addStretch(1);
    centring->addWidget(columnBox, 100, Qt::AlignVCenter);
    centring->addStretch(1);
    bodyLayout->addWidget(ui::scrollPage(page, body_));
}

void AuthPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
