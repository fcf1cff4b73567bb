#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// One of the teacher's own end-of-term tasks.
struct SemesterTask {
    QString id;  // "task_" + the milliseconds since the epoch of its creation
    QString title;
    std::optional<QString> memo;
    std::optional<QDateTime> deadline;
    bool isCompleted = false;
    std::optional<QDateTime> completedAt;
    std::optional<QString> category;
    QDateTime createdAt;

    static QString buildId(const QDateTime& createdAt);

    static SemesterTask fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static SemesterTask fromMap(const QString& id, const QVariantMap& data);
    QVariantMap toFirestore() const;
    SemesterTask copyWith(const QString& newId) const;

    friend bool operator==(const SemesterTask&, const SemesterTask&) = default;
};

}  // namespace quillory
