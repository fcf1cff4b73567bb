#include "platform/ui/dialog.h"

#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quillory::ui {
namespace {

const char* variantName(Dialog::ButtonStyle style) {
    switch (style) {
        case Dialog::ButtonStyle::Text:
            return "text";
        case Dialog::ButtonStyle::Outlined:
            return "outlined";
        case Dialog::ButtonStyle::Filled:
            return "filled";
        case Dialog::ButtonStyle::Danger:
            return "danger";
    }
    return "text";
}

}  // namespace

Dialog::Dialog(const QString& title, QWidget* parent) : QFrame(parent), title_(title) {
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, this);
        heading->setTextFormat(Qt::PlainText);  // titles may carry names typed by teachers
        heading->setWordWrap(true);
        setTextRole(heading, TextRole::Subtitle);
        heading->setAccessibleName(title);
        layout->addWidget(heading);
    }
    content_ = new QVBoxLayout;
    content_->setSpacing(12);
    layout->addLayout(content_, 1);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
}

Dialog::~Dialog() {
    if (!finished_) {
        finished_ = true;
        emit finished(QVariant());
    }
}

void Dialog::setPlacement(Placement placement) {
    placement_ = placement;
    style()->unpolish(this);
    style()->polish(this);
}

QString Dialog::placementName() const {
    return placement_ == Placement::BottomSheet ? QStringLiteral("sheet") : QStringLiteral("center");
}

QPushButton* Dialog::addButton(const QString& text, ButtonStyle style) {
    auto* button = new QPushButton(text, this);
    button->setProperty("variant", QString::fromLatin1(variantName(style)));
    button->setCursor(Qt::PointingHandCursor);
    buttons_->addWidget(button);
    return button;
}

QPushButton* Dialog::addLeadingButton(const QString& text, ButtonStyle style) {
    QPushButton* button = addButton(text, style);
    buttons_->removeWidget(button);
    buttons_->insertWidget(0, button);
    return button;
}

void Dialog::addButtonWidget(QWidget* button) {
    buttons_->addWidget(button);
}

QPushButton* Dialog::addClosingButton(const QString& text, ButtonStyle style, const QVariant& result) {
    QPushButton* button = addButton(text, style);
    connect(button, &QPushButton::clicked, this, [this, result] { finish(result); });
    return button;
}

void Dialog::finish(const QVariant& result) {
    if (finished_)
        return;
    finished_ = true;
    emit finished(result);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && escapeDismisses_) {
        dismiss();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace quillory::ui
