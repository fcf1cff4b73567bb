#pragma once

#include "app/data/models/todo_item.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <optional>

namespace quillory {

// To-dos (todos below the year document).
class TodoRepository {
public:
    TodoRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All to-dos, oldest first.
    Stream<QList<TodoItem>> watchTodos() const;
    QCoro::Task<TodoItem> addTodo(QString title, std::optional<QDateTime> deadline) const;
    // The deadline is removed with clearDeadline, replaced when given, else left as stored.
    QCoro::Task<> updateTodo(QString id, QString title, std::optional<QDateTime> deadline,
                             bool clearDeadline) const;
    QCoro::Task<> toggleCompleted(QString id, bool done) const;
    QCoro::Task<> remove(QString id) const;
    // Puts a deleted item back under its id, only while the same user (uid) is signed in.
    QCoro::Task<bool> restore(TodoItem item, QString uid) const;
    // The signed-in user's id, or none; never fails.
    std::optional<QString> currentUid() const;

private:
    cloud::CollectionReference todos() const;

    YearScope scope_;
};

}  // namespace quillory
