#pragma once

#include "tests/support/wait.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

// Driving a program as a keyboard does: every key goes to the widget that has the focus.
namespace quillory::test {

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    QTest::keyClick(focused, key, modifiers);
    drainEvents();
}

// Each character as the key that types it (Hangul too, which QTest::keyClicks takes for ASCII only).
inline void typeKeys(const QString& text) {
    for (const QChar character : text) {
        if (QWidget* focused = QApplication::focusWidget())
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    drainEvents();
}

// What a screen reader announces a widget as.
inline QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Presses Tab until the focused widget is the one looked for; false when a whole round (or `limit`
// presses) did not reach it.
inline bool tabTo(const std::function<bool(QWidget*)>& wanted, int limit = 200) {
    QWidget* first = nullptr;
    for (int press = 0; press < limit; ++press) {
        pressKey(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused && wanted(focused))
            return true;
        if (focused == first)
            return false;
        if (!first)
            first = focused;
    }
    return false;
}

inline bool tabTo(const QString& name, int limit = 200) {
    return tabTo([&name](QWidget* widget) { return spokenName(widget) == name; }, limit);
}

// The names of the widgets Tab visits in one round, starting after the focused one.
inline QStringList tabRound(int limit = 200) {
    QStringList names;
    QWidget* first = nullptr;
    for (int press = 0; press < limit; ++press) {
        pressKey(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == first)
            break;
        if (!first)
            first = focused;
        names.append(spokenName(focused));
    }
    return names;
}

}  // namespace quillory::test
