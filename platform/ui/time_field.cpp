#include "platform/ui/time_field.h"

#include <QFocusEvent>

namespace quillory::ui {

TimeField::TimeField(QTime time, QWidget* parent) : QTimeEdit(time, parent) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    // Under the theme's rounded field the style's step buttons are blank squares over its border; the
    // arrow keys step the hour or the minute all the same.
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void TimeField::focusInEvent(QFocusEvent* event) {
    QTimeEdit::focusInEvent(event);
    // Qt leaves the cursor after the minutes when a pop-up or a program gives the focus, and digits typed
    // there change nothing.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::BacktabFocusReason)
        setSelectedSection(HourSection);
}

}  // namespace quillory::ui
