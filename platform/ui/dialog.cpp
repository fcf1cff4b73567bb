/*
 * Builds the in-window dialog panel. A vertical layout holds an optional plain-text title, a
 * content layout that takes the spare height, and a button area. The button area is a box holding
 * a leading group and a trailing group. Its direction flips to stacked when a leading button shows
 * and the row is narrower than the wrap width, which is rechecked on resizes and layout requests.
 * A finished_ flag makes finished fire once, whether through finish, dismiss, a closing button,
 * Escape or destruction.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quillory::ui {
namespace {

// The string becomes the button's "variant" property for style-sheet selectors; an out-of-range
// enum value falls back to "text".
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
    // It holds the focus when nothing inside can (Escape still reaches it), but is no Tab stop of its own.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    // With an empty title no heading is added, and the accessible name is set to the empty title.
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, this);
        heading->setTextFormat(Qt::PlainText);  // titles may carry names typed by teachers
        heading->setWordWrap(true);
        setTextRole(heading, TextRole::Subtitle);
        heading->setAccessibleName(title);
        layout->addWidget(heading);
    }
    // Stretch factor 1 gives the content all spare height, keeping the button row at the bottom.
    content_ = new QVBoxLayout;
    content_->setSpacing(12);
    layout->addLayout(content_, 1);
    // A plain QBoxLayout rather than QHBoxLayout, so arrangeButtons can switch its direction.
    buttonRows_ = new QBoxLayout(QBoxLayout::LeftToRight);
    buttonRows_->setSpacing(8);
    leading_ = new QHBoxLayout;
    leading_->setSpacing(8);
    leading_->addStretch(1);  // keeps the leading buttons on the left when they wrap
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    // The stretch comes before any button, so the trailing buttons are pushed to the right.
    buttons_->addStretch(1);
    buttonRows_->addLayout(leading_);
    buttonRows_->addLayout(buttons_, 1);
    layout->addLayout(buttonRows_);
}

Dialog::~Dialog() {
    // A dialog destroyed unanswered still reports once, as dismissed, so an awaiting caller is not
    // left waiting.
    if (!finished_) {
        finished_ = true;
        emit finished(QVariant());
    }
}

void Dialog::setPlacement(Placement placement) {
    placement_ = placement;
    // Re-polishing makes style-sheet rules that select on the placement property apply again.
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
    // The button is made by addButton, for its variant and cursor, then moved out of the trailing
    // group. It is inserted just before the leading group's final stretch. First call: count 1, so
    // index 0. Second call: count 2, so index 1. Buttons keep their order, with the stretch after
    // them.
    buttons_->removeWidget(button);
    leading_->insertWidget(leading_->count() - 1, button);
    return button;
}

void Dialog::setLeadingWrapWidth(int width) {
    leadingWrapWidth_ = width;
    arrangeButtons();
}

bool Dialog::leadingButtonsWrapped() const {
    return buttonRows_->direction() == QBoxLayout::TopToBottom;
}

void Dialog::arrangeButtons() {
    bool leadingShown = false;
    // The stretch item has no widget and is skipped. isHidden, unlike isVisible, counts a button
    // not explicitly hidden even before the dialog is shown.
    for (int index = 0; index < leading_->count(); ++index) {
        if (const QWidget* button = leading_->itemAt(index)->widget(); button && !button->isHidden())
            leadingShown = true;
    }
    const QMargins margins = layout()->contentsMargins();
    // The row's width excludes the layout's side margins: a 400-wide dialog with the default 24 +
    // 24 gives 352.
    const int rowWidth = width() - margins.left() - margins.right();
    const bool wrap = leadingShown && rowWidth < leadingWrapWidth_;
    buttonRows_->setDirection(wrap ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void Dialog::addButtonWidget(QWidget* button) {
    buttons_->addWidget(button);
}

QPushButton* Dialog::addClosingButton(const QString& text, ButtonStyle style, const QVariant& result) {
    QPushButton* button = addButton(text, style);
    connect(button, &QPushButton::clicked, this, [this, result] { finish(result); });
    return button;
}

// Later calls after the first are ignored, so two closing paths racing each other emit once.
void Dialog::finish(const QVariant& result) {
    if (finished_)
        return;
    finished_ = true;
    emit finished(result);
}

bool Dialog::event(QEvent* event) {
    // A resize or a leading button shown or hidden may change whether the leading buttons wrap.
    if (leadingWrapWidth_ > 0 && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        arrangeButtons();
    return QFrame::event(event);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // With Escape dismissal off, the key goes on to QFrame like any other.
    if (event->key() == Qt::Key_Escape && escapeDismisses_) {
        dismiss();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace quillory::ui
