/*
 * Gives widgets accessible names from an application-wide event filter. Each Polish or
 * ToolTipChange event of a widget runs name(), which picks a source by the widget's kind and hands
 * it to nameAutomatically. A button takes its tooltip only when its text is empty. A label's buddy
 * takes the label's text without its '&' mnemonic markers. Any other widget takes its placeholder
 * text. The dynamic property remembers the last name given this way, so a later event can refresh
 * it while a name set by hand is kept.
 */
#include "platform/ui/accessible_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillory::ui {
namespace {

constexpr const char* kAutomaticName = "quillory_automaticName";

// Sets the name unless one was given by hand (a name this filter gave may be replaced).
void nameAutomatically(QWidget* widget, const QString& name) {
    if (name.isEmpty())
        return;
    const QString current = widget->accessibleName();
    // A name that differs from the remembered one was set elsewhere and wins. For example, a field
    // named "Search" here and then renamed by a screen keeps the screen's name.
    if (!current.isEmpty() && current != widget->property(kAutomaticName).toString())
        return;
    widget->setAccessibleName(name);
    widget->setProperty(kAutomaticName, name);
}

QString hintOf(const QWidget* widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->placeholderText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->placeholderText();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->placeholderText();
    return {};
}

void name(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        nameAutomatically(button, button->text().isEmpty() ? button->toolTip() : QString());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (QWidget* buddy = label->buddy())
            nameAutomatically(buddy, label->text().remove(QLatin1Char('&')));
    } else {
        nameAutomatically(widget, hintOf(widget));
    }
}

class AccessibleNamer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish || event->type() == QEvent::ToolTipChange) {
            if (watched->isWidgetType())
                name(static_cast<QWidget*>(watched));
        }
        // Returning false passes every event on to its widget; the filter only watches.
        return false;
    }
};

}  // namespace

void installAccessibleNames(QApplication& application) {
    application.installEventFilter(new AccessibleNamer(&application));
}

}  // namespace quillory::ui
