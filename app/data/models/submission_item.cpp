/*
 * Converts a hand-in item to and from its stored map, and defines the error raised when an item
 * being edited has been deleted. Submitted pupils are a set in memory and a sorted text list when
 * stored.
 */
#include "app/data/models/submission_item.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"
#include "platform/core/clock.h"

namespace quillory {

SubmissionItem SubmissionItem::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

// A missing createdAt reads as the current clock time.
SubmissionItem SubmissionItem::fromMap(const QString& id, const QVariantMap& data) {
    SubmissionItem item{
        .id = id,
        .title = stored::text(data, QStringLiteral("title")),
        .description = stored::optionalText(data, QStringLiteral("description")),
        .dueDate = stored::lenientDateTime(data, QStringLiteral("dueDate")),
        .createdAt =
            stored::lenientDateTime(data, QStringLiteral("createdAt")).value_or(Clock::current().now()),
    };
    // Pupil ids that are not text are skipped, and duplicates collapse in the set.
    for (const QVariant& studentId : stored::list(data, QStringLiteral("submittedStudentIds"))) {
        if (stored::isText(studentId))
            item.submittedStudentIds.insert(studentId.toString());
    }
    return item;
}

QVariantMap SubmissionItem::toFirestore() const {
    // Sorting makes the written list the same each time regardless of set order: {"b", "a"} writes
    // ["a", "b"].
    QStringList pupils(submittedStudentIds.cbegin(), submittedStudentIds.cend());
    pupils.sort();
    QVariantMap data{
        {QStringLiteral("title"), title},
        {QStringLiteral("createdAt"), stored::timestamp(createdAt)},
        {QStringLiteral("submittedStudentIds"), stored::textList(pupils)},
    };
    if (description)
        data.insert(QStringLiteral("description"), *description);
    if (dueDate)
        data.insert(QStringLiteral("dueDate"), stored::timestamp(*dueDate));
    return data;
}

// Passes a code, a message shown to the user and the type name to AppException.
SubmissionItemDeletedException::SubmissionItemDeletedException()
    : AppException(QStringLiteral("submission-item-deleted"),
                   QStringLiteral("이미 삭제된 항목입니다. 목록을 확인해 주세요."),
                   QStringLiteral("SubmissionItemDeletedException")) {}

}  // namespace quillory
