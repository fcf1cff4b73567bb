/*
 * Tests the to-do rules. Open items sort before completed ones, dated before undated, earlier
 * deadline first, then by creation time, and ties keep their input order. The file also checks the
 * D-day count in calendar days with its text, and the deadline picker's range around today.
 */
#include "app/features/todo/utils/todo_order.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

const QDateTime kMorning(QDate(2026, 4, 20), QTime(9, 0));

// The title is the id. The item is created the given number of minutes after the fixed morning,
// and an optional deadline is set at midnight of that day.
TodoItem todo(const QString& id, int minutesAfter, bool done = false, std::optional<QDate> deadline = {}) {
    return TodoItem{
        .id = id,
        .title = id,
        .isCompleted = done,
        .createdAt = kMorning.addSecs(minutesAfter * 60),
        .deadline = deadline ? std::optional<QDateTime>(QDateTime(*deadline, QTime(0, 0))) : std::nullopt};
}

QStringList idsOf(const QList<TodoItem>& items) {
    QStringList ids;
    for (const TodoItem& item : items)
        ids.append(item.id);
    return ids;
}

TEST(TodoOrderTest, OpenFirstThenDeadlinesThenCreation) {
    const QDate may1(2026, 5, 1);
    const QDate may3(2026, 5, 3);
    struct Case {
        const char* what;
        QList<TodoItem> items;
        QStringList ids;
    };
    // The tie case shows the sort is stable: b was created after a yet stays first, because the
    // two deadlines are equal.
    const QList<Case> cases{
        {"open without deadline after open with one, before completed",
         {todo("done", 0, true, may1), todo("plain", 1), todo("dated", 2, false, may3)},
         {"dated", "plain", "done"}},
        {"earlier deadline first whatever the creation",
         {todo("late", 0, false, may3), todo("soon", 5, false, may1)},
         {"soon", "late"}},
        {"without deadlines by creation", {todo("second", 2), todo("first", 1)}, {"first", "second"}},
        {"equal deadlines keep the list's order",
         {todo("b", 5, false, may1), todo("a", 1, false, may1)},
         {"b", "a"}},
        {"completed ones ordered among themselves",
         {todo("doneLate", 0, true, may3), todo("donePlain", 1, true), todo("doneSoon", 2, true, may1)},
         {"doneSoon", "doneLate", "donePlain"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(sortedTodos(c.items)), c.ids) << c.what;
}

TEST(TodoOrderTest, DDayCountsCalendarDays) {
    const QDate today(2026, 4, 20);
    struct Case {
        QDateTime deadline;
        int days;
        QString text;
    };
    const QList<Case> cases{
        {QDateTime(today, QTime(0, 0)), 0, "D-Day"},
        // Late in the evening of today is still today.
        {QDateTime(today, QTime(23, 59)), 0, "D-Day"},
        {QDateTime(today.addDays(1), QTime(0, 0)), 1, "D-1"},
        {QDateTime(today.addDays(-1), QTime(0, 0)), -1, "D+1"},
        {QDateTime(today.addDays(-3), QTime(0, 0)), -3, "D+3"},
        // Across the end of the year.
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0)), 256, "D-256"},
    };
    for (const Case& c : cases) {
        // Past deadlines give negative counts and print as D+ with the absolute value. Zero prints
        // as D-Day, and from today to the first day of the next year is 256.
        const int days = daysUntil(c.deadline, today);
        EXPECT_EQ(days, c.days) << c.deadline.toString().toStdString();
        EXPECT_EQ(dDayText(days), c.text);
    }
}

TEST(TodoOrderTest, DeadlinePickerRangeFollowsToday) {
    const QDate today(2026, 4, 20);
    // For this today, the range runs from the first day of the previous year to the first day of
    // the year after next.
    const ui::PickerRange range = todoDeadlineRange(today);
    EXPECT_EQ(range.first, QDate(2025, 1, 1));
    EXPECT_EQ(range.last, QDate(2028, 1, 1));
    // A deadline three years back opens the picker at the range's first day.
    EXPECT_EQ(range.clamp(QDate(2023, 4, 1)), QDate(2025, 1, 1));
}

}  // namespace
}  // namespace quillory
