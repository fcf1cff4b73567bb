#pragma once

#include "app/data/models/todo_item.h"
#include "platform/ui/date_picker_dialog.h"

#include <QDate>
#include <QList>

namespace quillory {

// The card's order: open items before completed ones; among them, items with a deadline first, earliest
// deadline first; items without one by creation time. Equal items keep their order.
QList<TodoItem> sortedTodos(QList<TodoItem> todos);

// Whole calendar days from today to the deadline's day: 0 today, negative when overdue.
int daysUntil(const QDateTime& deadline, const QDate& today);

// The days a deadline is picked from: 1 January of last year to 1 January of the year after next.
ui::PickerRange todoDeadlineRange(const QDate& today);

// The D-day badge's text for a day difference: "D-Day", "D-3" ahead, "D+2" overdue.
QString dDayText(int days);

}  // namespace quillory
