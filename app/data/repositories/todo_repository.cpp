/*
 * Stores to-dos below the year document under generated ids, watched in createdAt order. Edits are
 * field updates. restore writes a whole deleted item back under its old id, and it does so only
 * when currentUid matches the user the caller passes in.
 */
#include "app/data/repositories/todo_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/core/clock.h"

namespace quillory {

TodoRepository::TodoRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("TodoRepository")) {}

cloud::CollectionReference TodoRepository::todos() const {
    return scope_.yearDoc().collection(QStringLiteral("todos"));
}

Stream<QList<TodoItem>> TodoRepository::watchTodos() const {
    return todos().orderBy(QStringLiteral("createdAt")).snapshots().map(recordsOf<TodoItem>);
}

QCoro::Task<TodoItem> TodoRepository::addTodo(QString title, std::optional<QDateTime> deadline) const {
    const cloud::CollectionReference collection = todos();
    // The title is trimmed and createdAt is taken from the app clock. The returned item is this
    // same value with the generated id filled in.
    TodoItem item{.title = title.trimmed(), .createdAt = Clock::current().now(), .deadline = deadline};
    const QVariantMap data = item.toFirestore();
    auto write = collection.add(data);
    const cloud::DocumentReference added = co_await write;
    item.id = added.id();
    co_return item;
}

QCoro::Task<> TodoRepository::updateTodo(QString id, QString title, std::optional<QDateTime> deadline,
                                         bool clearDeadline) const {
    const cloud::DocumentReference document = todos().doc(id);
    QVariantMap fields{{QStringLiteral("title"), title.trimmed()}};
    // clearDeadline takes precedence over a given deadline. With neither, the update map has no
    // deadline key and the stored value stays.
    if (clearDeadline)
        fields.insert(QStringLiteral("deadline"), cloud::FieldValue::delete_());
    else if (deadline)
        fields.insert(QStringLiteral("deadline"), stored::timestamp(*deadline));
    auto write = document.update(fields);
    co_await write;
}

QCoro::Task<> TodoRepository::toggleCompleted(QString id, bool done) const {
    const cloud::DocumentReference document = todos().doc(id);
    const QVariantMap fields{
        {QStringLiteral("isCompleted"), done},
        {QStringLiteral("completedAt"), done ? stored::clockNow() : cloud::FieldValue::delete_()},
    };
    auto write = document.update(fields);
    co_await write;
}

QCoro::Task<> TodoRepository::remove(QString id) const {
    const cloud::DocumentReference document = todos().doc(id);
    auto write = document.remove();
    co_await write;
}

QCoro::Task<bool> TodoRepository::restore(TodoItem item, QString uid) const {
    // With nobody signed in, the empty optional never equals uid, so restore returns false without
    // writing.
    if (currentUid() != uid)
        co_return false;
    const cloud::DocumentReference document = todos().doc(item.id);
    const QVariantMap data = item.toFirestore();
    // A set without merge replaces whatever is stored at that id with the item's fields.
    auto write = document.set(data);
    co_await write;
    co_return true;
}

std::optional<QString> TodoRepository::currentUid() const {
    const auto user = scope_.auth().currentUser();
    // A user whose uid is empty counts as signed out.
    if (!user || user->uid.isEmpty())
        return std::nullopt;
    return user->uid;
}

}  // namespace quillory
