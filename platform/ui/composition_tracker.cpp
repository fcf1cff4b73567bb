#include "platform/ui/composition_tracker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QWidget>

#include <utility>

namespace quillory::ui {

CompositionTracker::CompositionTracker(QWidget* editor, EditorText text)
    : QObject(editor), editor_(editor), text_(std::move(text)) {
    editor->installEventFilter(this);
    connect(this, &CompositionTracker::compositionEnded, this, &CompositionTracker::applyPendingText);
}

void CompositionTracker::setText(const QString& text) {
    // A refresh with the text already there changes nothing, not even after a composition.
    if (text == text_.read()) {
        pendingText_.reset();
        return;
    }
    if (isComposing()) {
        pendingText_ = text;
        return;
    }
    pendingText_.reset();
    text_.replace(text);
}

void CompositionTracker::applyPendingText() {
    if (pendingText_ && !isComposing())
        setText(*std::exchange(pendingText_, std::nullopt));
}

void CompositionTracker::commit() {
    if (!isComposing())
        return;
    // A platform input method commits synchronously when asked; without one the shown syllable is
    // committed here, and the input method is told to forget it.
    if (editor_->hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (!isComposing())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(preedit_);
    QCoreApplication::sendEvent(editor_, &commit);
    QGuiApplication::inputMethod()->reset();
}

bool CompositionTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::InputMethod) {
        const bool wasComposing = isComposing();
        preedit_ = static_cast<QInputMethodEvent*>(event)->preeditString();
        // The editor applies the event's committed text after this filter.
        QMetaObject::invokeMethod(this, &CompositionTracker::compositionChanged, Qt::QueuedConnection);
        if (wasComposing && !isComposing())
            QMetaObject::invokeMethod(this, &CompositionTracker::compositionEnded, Qt::QueuedConnection);
    } else if (watched == editor_ && event->type() == QEvent::FocusOut) {
        // Before the editor drops a composition it was not told the end of.
        commit();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillory::ui
