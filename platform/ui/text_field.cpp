#include "platform/ui/text_field.h"

#include "platform/ui/theme.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace quillory::ui {

TextField::TextField(const QString& label, const QString& hint, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    edit_ = new QLineEdit(this);
    edit_->setPlaceholderText(hint);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        setTextRole(caption, TextRole::Body);
        setTextColor(caption, TextColor::Secondary);
        caption->setBuddy(edit_);
        layout->addWidget(caption);
    }
    edit_->setAccessibleName(label.isEmpty() ? hint : label);
    layout->addWidget(edit_);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, &TextField::textEdited);
    connect(edit_, &QLineEdit::textChanged, this, &TextField::announceShownText);
}

QString TextField::shownText() const {
    QString shown = edit_->text();
    if (composing_)
        shown.insert(edit_->cursorPosition(), preedit_);
    return shown;
}

void TextField::announceShownText() {
    const QString shown = shownText();
    if (shown == lastShownText_)
        return;
    lastShownText_ = shown;
    emit shownTextChanged(shown);
}

void TextField::setText(const QString& text) {
    if (composing_) {
        pendingText_ = text;
        return;
    }
    pendingText_.reset();
    if (edit_->text() != text)
        edit_->setText(text);
}

void TextField::setError(bool error) {
    edit_->setProperty("error", error);
    edit_->style()->unpolish(edit_);
    edit_->style()->polish(edit_);
}

void TextField::commitComposition() {
    if (!composing_)
        return;
    // A platform input method commits synchronously when asked; without one the shown syllable is
    // committed here, and the input method is told to forget it.
    if (edit_->hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (!composing_)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(preedit_);
    QCoreApplication::sendEvent(edit_, &commit);
    QGuiApplication::inputMethod()->reset();
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        const bool wasComposing = composing_;
        preedit_ = input->preeditString();
        composing_ = !preedit_.isEmpty();
        // Told once the line edit has applied the event's committed text as well.
        QMetaObject::invokeMethod(this, &TextField::announceShownText, Qt::QueuedConnection);
        if (wasComposing && !composing_ && pendingText_) {
            // Apply once the committed text has reached the line edit.
            QTimer::singleShot(0, this, [this] {
                if (pendingText_ && !composing_)
                    setText(*pendingText_);
            });
        }
    } else if (watched == edit_ && event->type() == QEvent::FocusOut) {
        // Before the line edit drops a composition it was not told the end of.
        commitComposition();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillory::ui
