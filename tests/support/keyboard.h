#pragma once

#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace quillory::test {

// What a screen reader calls a widget: its accessible name, or for a button its text.
inline QString spokenName(const QWidget* widget) {
    QAccessibleInterface* face =
        widget ? QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

// Presses and releases a key at the focused widget, as a keyboard does, then lets what it started run.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    drainEvents();
}

// Types text into the focused widget as a Korean input method commits it.
inline void typeText(const QString& text) {
    sendInputMethod(QApplication::focusWidget(), text);
    drainEvents();
}

// Presses Tab until the focused widget is the one sought; false when it is not reached in `limit` presses.
inline bool tabTo(const std::function<bool(const QWidget*)>& sought, int limit = 200) {
    for (int press = 0; press < limit; ++press) {
        if (sought(QApplication::focusWidget()))
            return true;
        pressKey(Qt::Key_Tab);
    }
    return sought(QApplication::focusWidget());
}
inline bool tabTo(const QString& name, int limit = 200) {
    return tabTo([&](const QWidget* widget) { return spokenName(widget) == name; }, limit);
}

// The names of the controls that Tab reaches in one round, from the focused widget on, in order.
inline QStringList tabRound(int limit = 300) {
    const QWidget* start = QApplication::focusWidget();
    QStringList names{spokenName(start)};
    for (int press = 0; press < limit; ++press) {
        pressKey(Qt::Key_Tab);
        const QWidget* now = QApplication::focusWidget();
        if (now == start)
            break;
        names << spokenName(now);
    }
    return names;
}

}  // namespace quillory::test
