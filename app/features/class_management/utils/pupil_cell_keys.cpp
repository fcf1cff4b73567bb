#include "app/features/class_management/utils/pupil_cell_keys.h"

#include "platform/ui/composition_tracker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quillory {

namespace {

void commitComposition(QLineEdit* cell) {
    if (auto* tracker = cell->findChild<ui::CompositionTracker*>(QString(), Qt::FindDirectChildrenOnly))
        tracker->commit();
}

}  // namespace

PupilCellKeys::PupilCellKeys(Actions actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {}

void PupilCellKeys::watch(QLineEdit* cell) {
    cell->installEventFilter(this);
}

bool PupilCellKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (!cell)
        return false;
    // The editor turns Ctrl+V into its own paste before the key press: claim the key first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key acts once; its repeats are swallowed too, so the cell never pastes the block on its own.
    // Ctrl+V, and the platform's other paste keys (Shift+Insert), which would paste the block into one cell.
    if (key->matches(QKeySequence::Paste) ||
        (key->key() == Qt::Key_V && key->modifiers().testFlag(Qt::ControlModifier))) {
        if (key->isAutoRepeat())
            return true;
        commitComposition(cell);
        if (actions_.paste)
            actions_.paste(cell, QGuiApplication::clipboard()->text());
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (key->isAutoRepeat())
            return true;
        commitComposition(cell);
        if (actions_.nextRow)
            actions_.nextRow(cell);
        return true;
    }
    return false;
}

}  // namespace quillory
