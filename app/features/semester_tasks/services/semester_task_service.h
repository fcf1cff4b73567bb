#pragma once

#include "app/data/models/semester_task.h"

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

namespace quillory {

namespace state {
class ProviderContainer;
}

// What the task dialog hands over: the trimmed title, and the category, deadline and memo (trimmed, none
// when blank), each none when not given.
struct SemesterTaskInput {
    QString title;
    std::optional<QString> category;
    std::optional<QDate> deadline;
    std::optional<QString> memo;
};

// A field of updateTask: left out (std::nullopt) keeps the stored value; a given none removes it.
template <typename T>
using FieldChange = std::optional<std::optional<T>>;

// The end-of-term page's task writes. Each call reads the repository of the moment and finishes when the
// write has; the repository's failures reach the caller unchanged.
class SemesterTaskService {
public:
    explicit SemesterTaskService(state::ProviderContainer& container) : container_(&container) {}

    // A new open task, created now, with the id built from that time.
    QCoro::Task<> addTask(QString title, std::optional<QString> category, std::optional<QDate> deadline,
                          std::optional<QString> memo) const;
    // The title always; the other fields only when given.
    QCoro::Task<> updateTask(SemesterTask task, QString title, FieldChange<QString> category = std::nullopt,
                             FieldChange<QDate> deadline = std::nullopt,
                             FieldChange<QString> memo = std::nullopt) const;
    // Completes an open task (noting when) or reopens a completed one.
    QCoro::Task<> toggleComplete(SemesterTask task) const;
    QCoro::Task<> deleteTask(QString taskId) const;

private:
    state::ProviderContainer* container_;
};

}  // namespace quillory
