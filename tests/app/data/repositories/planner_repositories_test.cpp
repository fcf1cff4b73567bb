#include "app/data/repositories/end_term_checklist_repository.h"
#include "app/data/repositories/semester_task_repository.h"
#include "app/data/repositories/todo_repository.h"
#include "app/data/repositories/work_log_repository.h"
#include "tests/app/data/repositories/repository_test.h"

namespace quillory {
namespace {

using test::await;
using test::sameFields;

class TodoRepositoryTest : public test::RepositoryTest {
protected:
    QVariantMap todo(const QString& id) { return stored(yearPath() + "/todos/" + id); }

    // Built with the fixture, so it exists before a test signs out or in.
    TodoRepository todos{auth(), db(), kYear};
};

TEST_F(TodoRepositoryTest, AddTrimsAndCompletionSetsOrRemovesItsTime) {
    // addTodo trims the title and writes createdAt from the fixture clock, kNow.
    const TodoItem added = await(todos.addTodo("  성적 입력  ", std::nullopt));
    EXPECT_EQ(added.title, QStringLiteral("성적 입력"));
    EXPECT_FALSE(added.id.isEmpty());
    EXPECT_TRUE(sameFields(todo(added.id),
                           {{"title", "성적 입력"}, {"isCompleted", false}, {"createdAt", at(kNow)}}));

    // Completing writes completedAt as the clock time; un-completing deletes the field instead of
    // writing a null.
    await(todos.toggleCompleted(added.id, true));
    EXPECT_EQ(todo(added.id).value("completedAt"), at(kNow));
    await(todos.toggleCompleted(added.id, false));
    EXPECT_FALSE(todo(added.id).contains("completedAt"));

    const QDateTime deadline(QDate(2026, 4, 30), QTime(17, 0));
    await(todos.updateTodo(added.id, " 성적 입력 마감 ", deadline, false));
    EXPECT_EQ(todo(added.id).value("deadline"), at(deadline));
    // With a nullopt deadline and the flag false, the stored deadline is kept. The next call sets
    // the flag to true, which removes it even though a deadline is passed.
    await(todos.updateTodo(added.id, "성적", std::nullopt, false));
    EXPECT_EQ(todo(added.id).value("deadline"), at(deadline));
    await(todos.updateTodo(added.id, "성적", deadline, true));
    EXPECT_FALSE(todo(added.id).contains("deadline"));

    test::StreamProbe<QList<TodoItem>> all(todos.watchTodos());
    EXPECT_EQ(all.latest().value(0).title, QStringLiteral("성적"));
    await(todos.remove(added.id));
    // After remove, toggling fails with not-found, so a toggle never recreates the document.
    EXPECT_EQ(test::cloudErrorOf(todos.toggleCompleted(added.id, true)), QStringLiteral("not-found"));
}

TEST_F(TodoRepositoryTest, RestoreOnlyForTheUserWhoDeleted) {
    const TodoItem item = await(todos.addTodo("회의 자료", std::nullopt));
    // currentUid gives the signed-in user's id, here the uid the fixture signed in.
    const std::optional<QString> deleter = todos.currentUid();
    ASSERT_EQ(deleter, uid);
    await(todos.remove(item.id));
    // restore succeeds for the user who deleted the item and writes back exactly the fields
    // toFirestore gives.
    EXPECT_TRUE(await(todos.restore(item, *deleter)));
    EXPECT_TRUE(sameFields(todo(item.id), item.toFirestore()));

    await(todos.remove(item.id));
    cloud.signOut();
    EXPECT_EQ(todos.currentUid(), std::nullopt);
    // Signed out, and then signed in as another user, restore returns false instead of throwing.
    EXPECT_FALSE(await(todos.restore(item, *deleter)));
    cloud.signInNewUser();
    EXPECT_FALSE(await(todos.restore(item, *deleter)));
    cloud.signOut();
    // Signing the fixture's teacher back in points yearPath at that user's tree again, to check
    // nothing was recreated there.
    cloud.signIn("teacher1@example.com");
    EXPECT_FALSE(exists(yearPath() + "/todos/" + item.id)) << "nothing was written meanwhile";
}

class WorkLogRepositoryTest : public test::RepositoryTest {
protected:
    WorkLogRepository workLogs{auth(), db(), kYear};
};

TEST_F(WorkLogRepositoryTest, RecentGivesTheTenNewest) {
    // Twelve logs, each a minute later than the one before, so their creation order is known.
    for (int i = 1; i <= 12; ++i) {
        await(workLogs.add({.title = QString::number(i), .createdAt = kNow.addSecs(i * 60)}));
    }
    test::StreamProbe<QList<WorkLogEntry>> recent(workLogs.watchRecent());
    const QList<WorkLogEntry>& entries = recent.latest();
    // watchRecent caps the list at ten, newest first: titles 12 down to 3, leaving out 1 and 2.
    // watchAll has no cap.
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.first().title, QStringLiteral("12"));
    EXPECT_EQ(entries.last().title, QStringLiteral("3"));
    test::StreamProbe<QList<WorkLogEntry>> all(workLogs.watchAll());
    EXPECT_EQ(all.latest().size(), 12);
}

TEST_F(WorkLogRepositoryTest, AnEditWithoutADeadlineRemovesTheStoredOne) {
    const QString id = await(
        workLogs.add({.title = "협의", .createdAt = kNow, .deadline = kNow.addDays(2), .category = "교무"}));
    const QString path = yearPath() + "/workLogs/" + id;
    // Advancing the fake clock by an hour shows that updatedAt comes from the clock, while
    // createdAt keeps the value passed in.
    clock.advanceSecs(3600);
    // The update passes no deadline, so the stored deadline is removed, and content is written as
    // an empty text.
    await(workLogs.update({.id = id, .title = "협의회", .createdAt = kNow, .category = "교무"}));
    EXPECT_TRUE(sameFields(stored(path), {{"title", "협의회"},
                                          {"content", ""},
                                          {"createdAt", at(kNow)},
                                          {"updatedAt", at(kNow.addSecs(3600))},
                                          {"isCompleted", false},
                                          {"category", "교무"}}));
    await(workLogs.toggleCompleted(id, true));
    EXPECT_EQ(stored(path).value("isCompleted"), true);
    await(workLogs.remove(id));
    EXPECT_EQ(test::cloudErrorOf(workLogs.toggleCompleted(id, false)), QStringLiteral("not-found"));
}

class SemesterTaskRepositoryTest : public test::RepositoryTest {
protected:
    SemesterTaskRepository tasks{auth(), db(), kYear};
};

TEST_F(SemesterTaskRepositoryTest, SavedUnderTheCreationTimeAndPatchedFieldByField) {
    const QDateTime created(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    await(tasks.save({.title = "생활기록부 점검", .memo = "2학기", .createdAt = created}));
    // The id is task_ followed by the creation time in milliseconds since the epoch; 2026-01-01
    // 00:00 UTC gives 1767225600000.
    const QString path = yearPath() + "/semesterTasks/task_1767225600000";
    ASSERT_TRUE(exists(path));

    // A null QVariant deletes memo, the other fields in the patch are set, and fields outside the
    // patch are left as they are.
    await(tasks.updateFields("task_1767225600000", {{"memo", QVariant()}, {"isCompleted", true}}));
    EXPECT_TRUE(sameFields(
        stored(path), {{"title", "생활기록부 점검"}, {"isCompleted", true}, {"createdAt", at(created)}}));

    // This task is created a day later, yet watchAll lists the earlier task first, so it orders by
    // creation time ascending.
    await(tasks.save({.title = "나중", .createdAt = created.addDays(1)}));
    test::StreamProbe<QList<SemesterTask>> all(tasks.watchAll());
    EXPECT_EQ(all.latest().value(0).title, QStringLiteral("생활기록부 점검"));
    await(tasks.remove("task_1767225600000"));
    // Patching a removed task fails with not-found rather than creating it.
    EXPECT_EQ(test::cloudErrorOf(tasks.updateFields("task_1767225600000", {{"title", "x"}})),
              QStringLiteral("not-found"));
}

class EndTermChecklistRepositoryTest : public test::RepositoryTest {
protected:
    EndTermChecklistRepository checklist{auth(), db(), kYear};
};

TEST_F(EndTermChecklistRepositoryTest, UntickingRemovesTheItem) {
    // Each semester number has its own checklist document. Watching semester 2 before anything is
    // saved gives the empty state.
    test::StreamProbe<EndTermChecklistState> second(checklist.watch(2));
    EXPECT_EQ(second.latest(), EndTermChecklistState::empty());

    // Unticking an item that was never ticked still creates the document, with an empty checked
    // map and an updatedAt.
    await(checklist.setItem(false, "grades", 2));
    ASSERT_TRUE(exists(yearPath() + "/endTermChecklist/2"));
    const QVariantMap created = stored(yearPath() + "/endTermChecklist/2");
    EXPECT_EQ(created.value("checked").toMap(), QVariantMap{});
    EXPECT_TRUE(created.contains("updatedAt"));

    await(checklist.setItem(true, "timetable_balance", 2));
    await(checklist.setItem(true, "grades", 2));
    await(checklist.setItem(false, "grades", 2));
    // After ticking two items and unticking grades, only timetable_balance is left. The predicate
    // skips earlier emissions.
    EXPECT_EQ(second.latest([](const auto& state) { return state.checked.size() == 1; }).checked,
              QSet<QString>{"timetable_balance"});
    // Writes for semester 2 never create semester 1's document.
    EXPECT_FALSE(exists(yearPath() + "/endTermChecklist/1"));
}

TEST_F(EndTermChecklistRepositoryTest, NobodySignedInFailsWithEachRepositorysText) {
    TodoRepository todos(auth(), db(), kYear);
    WorkLogRepository workLogs(auth(), db(), kYear);
    SemesterTaskRepository tasks(auth(), db(), kYear);
    // The repositories were built while signed in. The checklist comes from the fixture, and each
    // call below checks sign-in itself.
    cloud.signOut();
    EXPECT_EQ(test::stateErrorOf([&] { checklist.watch(1); }),
              QStringLiteral("EndTermChecklistRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(todos.addTodo("x", std::nullopt)); }),
              QStringLiteral("TodoRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { workLogs.watchRecent(); }),
              QStringLiteral("WorkLogRepository: 로그인된 사용자가 없습니다"));
    EXPECT_EQ(test::stateErrorOf([&] { await(tasks.remove("t")); }),
              QStringLiteral("SemesterTaskRepository: 로그인된 사용자가 없습니다"));
}

}  // namespace
}  // namespace quillory
