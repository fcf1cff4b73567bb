/*
 * Builds a QMenu from the items and pops it up without blocking. The coroutine then waits on a
 * ResultSink that lives in its own frame. Whichever comes first wins: the triggered action's data,
 * an empty value one event-loop turn after hiding, or an empty value if the menu is destroyed.
 */
#include "platform/ui/popup_menu.h"

#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/result_sink.h"
#include "platform/ui/theme.h"

#include <qcorosignal.h>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace quillory::ui {

QCoro::Task<QVariant> popupMenu(QWidget* anchor, QList<MenuItem> items, std::optional<QPoint> globalPos) {
    auto* menu = new QMenu(anchor);
    // The menu is a child of the anchor, so deleting the anchor while the coroutine waits also
    // deletes the menu; the guard detects this.
    const QPointer<QMenu> guard(menu);
    const QColor iconColor = themeOf(anchor).colors.textSecondary;
    for (const MenuItem& item : items) {
        // Escaped so that an "&" in the item text shows as typed instead of marking a mnemonic.
        QAction* action = menu->addAction(mnemonicEscaped(item.text));
        action->setData(item.value);
        action->setEnabled(item.enabled);
        if (item.glyph)
            action->setIcon(glyphIcon(item.glyph, iconColor, 18));
    }
    ResultSink sink;
    QObject::connect(menu, &QMenu::triggered, &sink,
                     [&sink](QAction* action) { sink.deliver(action->data()); });
    // A choice is announced after the menu hides, so closing counts as "no choice" only a turn later.
    QObject::connect(menu, &QMenu::aboutToHide, &sink,
                     [&sink] { QTimer::singleShot(0, &sink, [&sink] { sink.deliver(QVariant()); }); });
    // If the anchor takes the menu down with it, the coroutine still resumes, with no choice.
    QObject::connect(menu, &QObject::destroyed, &sink, [&sink] { sink.deliver(QVariant()); });
    // By default the menu opens at the anchor's bottom-left corner.
    menu->popup(globalPos.value_or(anchor->mapToGlobal(QPoint(0, anchor->height()))));
    auto chosen = qCoro(&sink, &ResultSink::resultReady);
    const std::optional<QVariant> result = co_await chosen;
    if (guard)
        guard->deleteLater();
    co_return result.value_or(QVariant());
}

}  // namespace quillory::ui
