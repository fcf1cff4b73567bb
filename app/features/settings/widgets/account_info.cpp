/*
 * Shows the account name above a login ID elided to the label's width, beside a sign-out button in
 * the theme's error color. The full ID is kept in loginId_ and elided again on each new account
 * and each resize. The button's color is rebuilt when the palette changes.
 */
#include "app/features/settings/widgets/account_info.h"

#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

AccountInfo::AccountInfo(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    name_ = ui::plainLabel(QString(), this);
    ui::setTextRole(name_, ui::TextRole::BodyLarge);
    texts->addWidget(name_);
    id_ = ui::plainLabel(QString(), this);
    ui::setTextRole(id_, ui::TextRole::BodySmall);
    ui::setTextColor(id_, ui::TextColor::Secondary);
    // The ignored horizontal policy lets the label shrink below its text width, so a long ID is
    // elided rather than widening the panel.
    id_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(id_);
    row->addLayout(texts, 1);

    signOut_ = new QPushButton(QStringLiteral("로그아웃"), this);
    signOut_->setCursor(Qt::PointingHandCursor);
    // Colors are applied once the button exists, since applyColors styles it.
    applyColors();
    // Forwards the click unchanged; confirming sign-out is left to whoever handles
    // signOutRequested.
    connect(signOut_, &QPushButton::clicked, this, &AccountInfo::signOutRequested);
    row->addWidget(signOut_, 0, Qt::AlignVCenter);
}

void AccountInfo::applyColors() {
    const QColor error = ui::themeOf(this).colors.error;
    signOut_->setIcon(ui::glyphIcon(ui::icons::logout, error, 16));
    signOut_->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border-color: %1; padding: 6px 14px; }").arg(error.name()));
}

void AccountInfo::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Theme switches arrive as palette changes. The icon and stylesheet bake in the old color, so
    // both must be rebuilt.
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void AccountInfo::setAccount(const QString& name, const QString& loginId) {
    name_->setText(name);
    loginId_ = loginId;
    // The tooltip and accessible name keep the full ID while the shown text may be cut.
    id_->setToolTip(loginId);
    id_->setAccessibleName(loginId);
    elideId();
}

void AccountInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    elideId();
}

void AccountInfo::elideId() {
    // Elided from the kept full ID, never from the shown text, so widening the widget brings
    // characters back; qMax keeps the width at 0 or more.
    id_->setText(id_->fontMetrics().elidedText(loginId_, Qt::ElideRight, qMax(0, id_->width())));
}

}  // namespace quillory
