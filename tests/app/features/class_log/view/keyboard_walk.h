#pragma once

#include "tests/support/input_method.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QStringList>
#include <QTest>

namespace quillory::test {

// Sends `key` where the focus is, as a keyboard does.
inline void pressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Presses Tab from the focused control until the one named `last` has the focus (at most `most` times),
// typing through the input method into the controls named in `typed` as it passes them. Returns the names
// a screen reader gives the controls in turn.
inline QStringList tabThrough(const QString& last, const QHash<QString, QString>& typed, int most = 12) {
    QStringList visited;
    for (int step = 0; step <= most; ++step) {
        const QString here =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        visited.append(here);
        if (typed.contains(here))
            sendInputMethod(QApplication::focusWidget(), typed.value(here));
        if (here == last)
            break;
        pressKey(Qt::Key_Tab);
    }
    return visited;
}

}  // namespace quillory::test
