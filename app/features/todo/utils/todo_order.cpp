/*
 * Orders to-dos for display and derives the days until a deadline, the picker's date bounds and
 * the D-day labels.
 */
#include "app/features/todo/utils/todo_order.h"

#include <algorithm>

namespace quillory {

namespace {

bool comesFirst(const TodoItem& a, const TodoItem& b) {
    // Items with equal deadlines compare as equal, and createdAt breaks ties only when neither
    // item has a deadline; stable_sort then keeps equal items in their input order.
    if (a.isCompleted != b.isCompleted)
        return !a.isCompleted;
    if (a.deadline && b.deadline)
        return *a.deadline < *b.deadline;
    if (a.deadline.has_value() != b.deadline.has_value())
        return a.deadline.has_value();
    return a.createdAt < b.createdAt;
}

}  // namespace

QList<TodoItem> sortedTodos(QList<TodoItem> todos) {
    std::stable_sort(todos.begin(), todos.end(), comesFirst);
    return todos;
}

int daysUntil(const QDateTime& deadline, const QDate& today) {
    // Converts to local time first, so the deadline counts toward the local calendar day.
    return static_cast<int>(today.daysTo(deadline.toLocalTime().date()));
}

ui::PickerRange todoDeadlineRange(const QDate& today) {
    return {QDate(today.year() - 1, 1, 1), QDate(today.year() + 2, 1, 1)};
}

QString dDayText(int days) {
    if (days == 0)
        return QStringLiteral("D-Day");
    return days < 0 ? QStringLiteral("D+%1").arg(-days) : QStringLiteral("D-%1").arg(days);
}

}  // namespace quillory
