/*
 * A to-do item of the cloud store, with conversion from a snapshot or map and back to a field map;
 * defaulted equality compares every field, the id included.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

struct TodoItem {
    QString id;
    QString title;
    bool isCompleted = false;
    QDateTime createdAt;
    std::optional<QDateTime> completedAt;
    std::optional<QDateTime> deadline;

    static TodoItem fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static TodoItem fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;

    friend bool operator==(const TodoItem&, const TodoItem&) = default;
};

}  // namespace quillory
