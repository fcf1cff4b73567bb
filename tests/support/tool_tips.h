#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

#include <optional>

namespace quillory::test {

// What a reader gets of a text Qt shows in `format`: text taken for markup is laid out.
inline QString laidOutText(const QString& text, Qt::TextFormat format) {
    const bool markup = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Qt's tooltip window while it is shown (Qt names it so), else null.
inline QLabel* shownToolTipLabel() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return qobject_cast<QLabel*>(window);
    }
    return nullptr;
}

// What the shown tooltip reads, laid out as Qt's tooltip lays it out; empty when none is shown.
inline QString shownToolTip() {
    const QLabel* tip = shownToolTipLabel();
    return tip ? laidOutText(tip->text(), tip->textFormat()) : QString();
}

// Closes any shown tooltip at once, then sends `widget` the event Qt sends when the mouse rests at
// `position` (its middle when none is given). True when a widget took it, having shown or hidden a tooltip.
inline bool hover(QWidget* widget, std::optional<QPoint> position = std::nullopt) {
    if (QLabel* tip = shownToolTipLabel())
        tip->close();  // Qt would hide it only a moment later; the next one is made anew
    const QPoint at = position.value_or(widget->rect().center());
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    return rest.isAccepted();
}

}  // namespace quillory::test
