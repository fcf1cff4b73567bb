#pragma once

#include "app/data/models/todo_item.h"
#include "app/data/repositories/todo_repository.h"
#include "platform/state/state.h"

#include <QList>

#include <memory>

namespace quillory {

// The to-dos of the signed-in user and the active school year.
extern const state::Provider<std::shared_ptr<TodoRepository>> todoRepositoryProvider;

// All to-dos, oldest first; one empty list while nobody is signed in.
Stream<QList<TodoItem>> watchTodoList(state::Ref& ref);
extern const state::StreamProvider<QList<TodoItem>> todosProvider;

}  // namespace quillory
