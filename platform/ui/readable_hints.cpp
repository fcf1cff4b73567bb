/*
 * An application-wide event filter recolours placeholder text in line edits, plain text edits and
 * rich text edits. On Polish, Show or StyleChange, it sets the PlaceholderText palette role to the
 * theme's textTertiary colour. It never consumes an event.
 */
#include "platform/ui/readable_hints.h"

#include "platform/ui/theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillory::ui {
namespace {

bool showsAHint(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QTextEdit*>(object);
}

class ReadableHints : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The style sheet sets the widget's palette when it is polished, shown or styled again.
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::Show && type != QEvent::StyleChange) ||
            !showsAHint(watched))
            return false;
        auto* field = static_cast<QWidget*>(watched);
        const QColor hint = themeOf(field).colors.textTertiary;
        // The palette is set only when it differs, so repeated Show events do not reassign it and
        // cause needless repaints.
        if (field->palette().color(QPalette::PlaceholderText) != hint) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::PlaceholderText, hint);
            field->setPalette(palette);
        }
        // Always false, so the widget and the style still receive the event.
        return false;
    }
};

}  // namespace

void installReadableHints(QApplication& application) {
    application.installEventFilter(new ReadableHints(&application));
}

}  // namespace quillory::ui
