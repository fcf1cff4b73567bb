/*
 * Tests the planner records: to-dos, work-log entries, semester tasks and the end-of-term
 * checklist. Each is read with fromMap and written with toFirestore, and reading a written record
 * must give an equal one. Text, flag and list fields of the wrong kind throw RecordTypeError,
 * while some date fields fall back quietly. A FakeClock fixes the current time to kNow, so times
 * that default to now and the urgency rule give repeatable results.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/models/end_term_checklist_state.h"
#include "app/data/models/semester_task.h"
#include "app/data/models/todo_item.h"
#include "app/data/models/work_log_entry.h"
#include "tests/support/fake_clock.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// This is a local time, 2026-04-20 at 10:15. Urgency cases below count from it.
const QDateTime kNow(QDate(2026, 4, 20), QTime(10, 15));

TEST(TodoItemTest, MissingTimesReadAsNowAndWrongKindsFail) {
    // The clock has to be set before fromMap, so that the missing createdAt reads as kNow.
    test::FakeClock clock(kNow);
    const TodoItem item = TodoItem::fromMap("t1", {});
    EXPECT_EQ(item, (TodoItem{.id = "t1", .createdAt = kNow}));
    // Each map holds a single field of the wrong kind, and firstKey names it in the failure
    // message.
    for (const QVariantMap& data : {QVariantMap{{"title", 1}}, QVariantMap{{"isCompleted", "true"}},
                                    QVariantMap{{"createdAt", "2026-04-20"}}, QVariantMap{{"deadline", 5}}}) {
        EXPECT_THROW(TodoItem::fromMap("t1", data), RecordTypeError) << data.firstKey().toStdString();
    }
    const TodoItem done{
        .id = "t1", .title = "채점", .isCompleted = true, .createdAt = kNow, .completedAt = kNow};
    // An unset deadline is left out of the stored map entirely.
    EXPECT_FALSE(done.toFirestore().contains("deadline"));
    EXPECT_EQ(TodoItem::fromMap("t1", done.toFirestore()), done);
}

TEST(WorkLogEntryTest, CopiesKeepIdentityAndCanDropTheDeadline) {
    const WorkLogEntry entry{
        .id = "w1", .title = "회의", .createdAt = kNow, .deadline = kNow.addDays(1), .category = "교무"};
    const QDateTime later = kNow.addSecs(60);
    // copyWith takes the edit time first. Fields not given keep their values, createdAt stays, and
    // updatedAt becomes that time.
    const WorkLogEntry renamed = entry.copyWith(later, {.title = "협의회"});
    EXPECT_EQ(renamed.title, QStringLiteral("협의회"));
    EXPECT_EQ(renamed.deadline, entry.deadline);
    EXPECT_EQ(renamed.updatedAt, later);
    EXPECT_EQ(renamed.createdAt, kNow);
    // clearDeadline wins over a deadline passed in the same call.
    const WorkLogEntry cleared = entry.copyWith(later, {.deadline = kNow.addDays(3), .clearDeadline = true});
    EXPECT_EQ(cleared.deadline, std::nullopt);

    // A stored null category reads as an empty text, but content held as a number fails the read.
    EXPECT_EQ(WorkLogEntry::fromMap("w1", {{"category", QVariant::fromValue(nullptr)}}).category, QString());
    EXPECT_THROW(WorkLogEntry::fromMap("w1", {{"content", 3}}), RecordTypeError);
    EXPECT_EQ(WorkLogEntry::fromMap("w1", entry.toFirestore()), entry);
}

// A deadline is urgent from the start of today up to 72 whole hours ahead of now. So 72 h 59 min
// still counts as 72, 73 h does not, and midnight today counts even though it has passed. A
// completed entry is never urgent.
TEST(WorkLogEntryTest, UrgentFromTodayUntilSeventyTwoWholeHoursAhead) {
    test::FakeClock clock(kNow);  // 10:15
    const QDateTime today = kNow.date().startOfDay();
    struct Case {
        const char* what;
        QDateTime deadline;
        bool completed;
        bool urgent;
    };
    const QList<Case> cases{
        {"due today (midnight, passed)", today, false, true},
        {"due tomorrow", today.addDays(1), false, true},
        {"later today", kNow.addSecs(30 * 60), false, true},
        {"72 h 59 min ahead", kNow.addSecs((72 * 60 + 59) * 60), false, true},
        {"73 h ahead", kNow.addSecs(73 * 3600), false, false},
        {"yesterday", today.addDays(-1), false, false},
        {"a minute before today", today.addSecs(-60), false, false},
        {"completed, due tomorrow", today.addDays(1), true, false},
    };
    for (const Case& c : cases) {
        const WorkLogEntry entry{.createdAt = kNow, .deadline = c.deadline, .isCompleted = c.completed};
        EXPECT_EQ(entry.isUrgent(), c.urgent) << c.what;
    }
    // An entry with no deadline is not urgent.
    EXPECT_FALSE(WorkLogEntry{.createdAt = kNow}.isUrgent());

    // Tomorrow's deadline is urgent at 23:30 today, too.
    clock.set(QDateTime(kNow.date(), QTime(23, 30)));
    EXPECT_TRUE((WorkLogEntry{.createdAt = kNow, .deadline = today.addDays(1)}).isUrgent());
}

TEST(SemesterTaskTest, IdsFromTheCreationTimeAndDatesReadLeniently) {
    // The id is "task_" plus milliseconds since the epoch. 2026-01-01 00:00 UTC is 1767225600 s,
    // which gives 1767225600000.
    EXPECT_EQ(SemesterTask::buildId(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)),
              QStringLiteral("task_1767225600000"));
    // Dates of the wrong kind read as none, or createdAt as the epoch (0 ms, not 5), instead of
    // failing.
    const SemesterTask task =
        SemesterTask::fromMap("task_1", {{"deadline", "soon"}, {"createdAt", 5}, {"completedAt", true}});
    EXPECT_EQ(task.deadline, std::nullopt);
    EXPECT_EQ(task.completedAt, std::nullopt);
    EXPECT_EQ(task.createdAt.toMSecsSinceEpoch(), 0);
    // memo and isCompleted are strict: a number in either throws.
    EXPECT_THROW(SemesterTask::fromMap("t", {{"memo", 1}}), RecordTypeError);
    EXPECT_THROW(SemesterTask::fromMap("t", {{"isCompleted", 1}}), RecordTypeError);

    const SemesterTask full{.id = "task_9",
                            .title = "성적 처리",
                            .memo = "2학기",
                            .deadline = kNow,
                            .category = "평가",
                            .createdAt = kNow};
    EXPECT_EQ(SemesterTask::fromMap("task_9", full.toFirestore()), full);
    // A task without a memo writes no memo key.
    EXPECT_FALSE(SemesterTask{.createdAt = kNow}.toFirestore().contains("memo"));
    EXPECT_EQ(full.copyWith("task_10").id, QStringLiteral("task_10"));
}

// Only a boolean true ticks an item. false and the text "true" do not, and a non-date updatedAt
// does not fail the read.
TEST(EndTermChecklistStateTest, OnlyTrueValuesCountAsTicked) {
    const EndTermChecklistState state = EndTermChecklistState::fromMap(
        {{"checked", QVariantMap{{"timetable_balance", true}, {"grades", false}, {"report", "true"}}},
         {"updatedAt", 1}});
    EXPECT_EQ(state.checked, (QSet<QString>{"timetable_balance"}));
    EXPECT_TRUE(state.isChecked("timetable_balance"));
    // A "checked" that is not a map reads as the empty state.
    EXPECT_EQ(EndTermChecklistState::fromMap({{"checked", "all"}}), EndTermChecklistState::empty());
}

}  // namespace
}  // namespace quillory
