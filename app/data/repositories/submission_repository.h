#pragma once

#include "app/data/models/submission_item.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <optional>

namespace quillory {

// Submission checklists (submissions below the year document).
class SubmissionRepository {
public:
    SubmissionRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // All items, newest first.
    Stream<QList<SubmissionItem>> watchItems() const;
    // Returns the new item's id.
    QCoro::Task<QString> addItem(QString title, std::optional<QString> description,
                                 std::optional<QDateTime> dueDate) const;
    // An empty description and a missing due date are stored as nulls. Fails with
    // SubmissionItemDeletedException when the item was deleted meanwhile.
    QCoro::Task<> updateItemFields(QString id, QString title, QString description,
                                   std::optional<QDateTime> dueDate) const;
    QCoro::Task<> toggleStudent(QString id, QString studentId, bool submitted) const;
    QCoro::Task<> deleteItem(QString id) const;

private:
    cloud::CollectionReference items() const;

    YearScope scope_;
};

}  // namespace quillory
