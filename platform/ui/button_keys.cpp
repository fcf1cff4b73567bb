/*
 * Makes Enter click the focused button through an application-wide key filter. A key press on an
 * enabled, focused QAbstractButton that is neither a check box nor a radio button is consumed, and
 * it clicks the button unless it is an auto-repeat.
 */
#include "platform/ui/button_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace quillory::ui {
namespace {

bool isEnterKey(const QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift, Ctrl or any other
    // modifier leaves the key to the widget.
    return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isPressedByEnter(const QAbstractButton* button) {
    return !qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button);
}

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !isEnterKey(key) || !button->hasFocus() || !button->isEnabled() ||
            !isPressedByEnter(button))
            return false;
        // A held key presses once, as a held Space does.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

void installButtonKeys(QApplication& application) {
    application.installEventFilter(new ButtonKeys(&application));
}

}  // namespace quillory::ui
