#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

struct WorkLogEntry {
    // The fields a copy replaces besides its new updatedAt; the id and createdAt always stay.
    struct Changes {
        std::optional<QString> title;
        std::optional<QString> content;
        std::optional<QDateTime> deadline;
        std::optional<bool> isCompleted;
        std::optional<QString> category;
        bool clearDeadline = false;  // no deadline, whatever `deadline` says
    };

    QString id;
    QString title;
    QString content;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> deadline;
    bool isCompleted = false;
    QString category;  // empty: no category

    static WorkLogEntry fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static WorkLogEntry fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;
    WorkLogEntry copyWith(const QDateTime& newUpdatedAt, const Changes& changes) const;

    // Open, with a deadline from today's local midnight on and at most 72 whole hours after the device
    // clock's now.
    bool isUrgent() const;

    friend bool operator==(const WorkLogEntry&, const WorkLogEntry&) = default;
};

}  // namespace quillory
