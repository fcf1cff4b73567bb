#pragma once

#include "platform/core/app_exception.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// Something the pupils hand in, with the pupils who have handed it in.
struct SubmissionItem {
    QString id;
    QString title;
    std::optional<QString> description;
    std::optional<QDateTime> dueDate;
    QDateTime createdAt;
    QSet<QString> submittedStudentIds;

    static SubmissionItem fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static SubmissionItem fromMap(const QString& id, const QVariantMap& data);
    // The stored fields; the description and due date only when set, the pupils in order.
    QVariantMap toFirestore() const;

    friend bool operator==(const SubmissionItem&, const SubmissionItem&) = default;
};

// An edited item was deleted meanwhile.
class SubmissionItemDeletedException : public AppException {
public:
    SubmissionItemDeletedException();
};

}  // namespace quillory
