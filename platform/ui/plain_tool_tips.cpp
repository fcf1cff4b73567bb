/*
 * An application-wide event filter takes ToolTip events for widgets that have a tooltip set. It
 * shows that text through showPlainToolTip with the widget's own display time.
 */
#include "platform/ui/plain_tool_tips.h"

#include "platform/ui/plain_text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>

namespace quillory::ui {
namespace {

class PlainToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString text = widget->toolTip();
        // With no tooltip set, the event passes on, so the widget can show its own tooltip.
        if (text.isEmpty())
            return false;
        showPlainToolTip(static_cast<QHelpEvent*>(event)->globalPos(), text, widget,
                         widget->toolTipDuration());
        // Returning true stops Qt from also showing the tooltip as markup.
        return true;
    }
};

}  // namespace

void installPlainToolTips(QApplication& application) {
    application.installEventFilter(new PlainToolTips(&application));
}

}  // namespace quillory::ui
