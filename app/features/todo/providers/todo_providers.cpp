/*
 * Provides the to-do repository and a list stream that yields one empty list while nobody is
 * signed in and otherwise follows the repository's to-dos.
 */
#include "app/features/todo/providers/todo_providers.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/auth/providers/auth_providers.h"

namespace quillory {

const state::Provider<std::shared_ptr<TodoRepository>> todoRepositoryProvider(
    &buildYearRepository<TodoRepository>);

Stream<QList<TodoItem>> watchTodoList(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<TodoItem>());
    return ref.watch(todoRepositoryProvider)->watchTodos();
}

const state::StreamProvider<QList<TodoItem>> todosProvider(&watchTodoList);

}  // namespace quillory
