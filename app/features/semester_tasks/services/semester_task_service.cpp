/*
 * Turns the end-of-term page's task edits into repository writes. A new task is built whole and
 * saved. Edits, completion toggles and deletions send only the task id and the changed fields.
 * Each method reads the repository from the container at call time and then awaits one write.
 * Memos pass through memoOf, so a blank memo is never stored, and an empty QVariant in a field map
 * stands for removing that field.
 */
#include "app/features/semester_tasks/services/semester_task_service.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "platform/core/clock.h"

#include <QVariantMap>

namespace quillory {

namespace {

// None for a memo that is blank after trimming.
std::optional<QString> memoOf(const std::optional<QString>& memo, bool trim) {
    // Whitespace-only text counts as blank, so "  " gives none whether or not trimming is asked
    // for. For other text, trim decides whether the kept text loses its outer spaces.
    if (!memo || memo->trimmed().isEmpty())
        return std::nullopt;
    return trim ? memo->trimmed() : *memo;
}

// An empty QVariant marks the field for removal in the map sent to updateFields.
QVariant storedOrRemoved(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

}  // namespace

QCoro::Task<> SemesterTaskService::addTask(QString title, std::optional<QString> category,
                                           std::optional<QDate> deadline, std::optional<QString> memo) const {
    const auto repository = container_->read(semesterTaskRepositoryProvider);
    // One clock reading serves both the id and createdAt, so the two always agree.
    const QDateTime now = Clock::current().now();
    SemesterTask task{
        .id = SemesterTask::buildId(now),
        .title = title.trimmed(),
        .memo = memoOf(memo, true),
        .deadline = deadline ? std::optional<QDateTime>(localMidnight(*deadline)) : std::nullopt,
        .isCompleted = false,
        .completedAt = std::nullopt,
        .category = category,
        .createdAt = now,
    };
    auto save = repository->save(std::move(task));
    co_await save;
}

// Only task.id is used from the task, so its other fields may be out of date. A FieldChange left
// empty adds nothing to the map and keeps the stored value. One holding none adds an empty
// QVariant and removes the field.
QCoro::Task<> SemesterTaskService::updateTask(SemesterTask task, QString title, FieldChange<QString> category,
                                              FieldChange<QDate> deadline, FieldChange<QString> memo) const {
    const auto repository = container_->read(semesterTaskRepositoryProvider);
    // An invalid value removes its field.
    QVariantMap fields{{QStringLiteral("title"), title.trimmed()}};
    if (deadline) {
        fields.insert(QStringLiteral("deadline"),
                      *deadline ? stored::timestamp(localMidnight(**deadline)) : QVariant());
    }
    // Unlike addTask, the memo is kept untrimmed here, but blank text still becomes none and
    // removes the stored memo.
    if (memo)
        fields.insert(QStringLiteral("memo"), storedOrRemoved(memoOf(*memo, false)));
    if (category)
        fields.insert(QStringLiteral("category"), storedOrRemoved(*category));
    auto update = repository->updateFields(task.id, fields);
    co_await update;
}

QCoro::Task<> SemesterTaskService::toggleComplete(SemesterTask task) const {
    const auto repository = container_->read(semesterTaskRepositoryProvider);
    // The new state is the opposite of the passed task's isCompleted, so the caller must pass the
    // task as it is stored now.
    const bool completed = !task.isCompleted;
    // Both fields go in one update: completing stores the current time, and reopening removes
    // completedAt.
    const QVariantMap fields{
        {QStringLiteral("isCompleted"), completed},
        {QStringLiteral("completedAt"), completed ? stored::timestamp(Clock::current().now()) : QVariant()},
    };
    auto update = repository->updateFields(task.id, fields);
    co_await update;
}

QCoro::Task<> SemesterTaskService::deleteTask(QString taskId) const {
    const auto repository = container_->read(semesterTaskRepositoryProvider);
    auto remove = repository->remove(taskId);
    co_await remove;
}

}  // namespace quillory
