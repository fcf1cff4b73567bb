/*
 * Watches the update check through a state consumer and shows itself only while that check holds
 * update info. The consumer's callback reruns refresh. A click on the bar or on its button opens
 * the update dialog with the held info and the update service.
 */
#include "app/shared/widgets/update_banner.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/services/update_providers.h"
#include "app/shared/widgets/update_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace quillory {

UpdateBanner::UpdateBanner(QWidget* parent) : QWidget(parent) {
    setFixedHeight(40);
    setCursor(Qt::PointingHandCursor);
    // Stays hidden until refresh finds update info.
    setVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 12, 1);
    layout->setSpacing(8);
    icon_ = new QLabel(this);
    text_ = ui::plainLabel(QString(), this);
    ui::setTextRole(text_, ui::TextRole::Label);
    button_ = new QPushButton(QStringLiteral("업데이트 받기"), this);
    button_->setFlat(true);
    button_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(icon_);
    layout->addWidget(text_, 1);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &UpdateBanner::openDialog);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    // The first refresh runs at once, so the check's current state is applied before any callback
    // arrives.
    refresh();
}

void UpdateBanner::refresh() {
    const auto check = consumer_->watch(updateInfoProvider);
    // Only a finished check without an error counts. The check's value is itself optional, so a
    // check that found nothing also leaves info_ empty and the bar hidden.
    info_ = check.hasValue() && !check.hasError() ? *check.value() : std::nullopt;
    setVisible(info_.has_value());
    if (!info_)
        return;
    const auto& colors = AppColorsContext::colors(this);
    icon_->setPixmap(ui::glyphIcon(ui::icons::systemUpdate, colors.pastelBlue, 18).pixmap(18, 18));
    text_->setText(QStringLiteral("v%1 업데이트가 있어요").arg(info_->version));
    setAccessibleName(text_->text());
}

void UpdateBanner::openDialog() {
    // openDialog is public, so it guards against calls made while no update is known.
    if (!info_)
        return;
    auto* dialog = new UpdateDialog(*info_, consumer_->read(updateServiceProvider));
    ui::showDialog(this, dialog);
}

void UpdateBanner::paintEvent(QPaintEvent*) {
    const auto& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    QColor tint = colors.pastelBlue;
    tint.setAlphaF(0.12);
    painter.fillRect(rect(), tint);
    // Draws a solid 4-pixel strip on the left and a 1-pixel border line along the bottom, over the
    // faint tint.
    painter.fillRect(QRect(0, 0, 4, height()), colors.pastelBlue);
    painter.fillRect(QRect(0, height() - 1, width(), 1), colors.border);
}

void UpdateBanner::mouseReleaseEvent(QMouseEvent* event) {
    // The dialog opens only when the left button is released inside the bar, so a press dragged
    // off the bar does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openDialog();
}

}  // namespace quillory
