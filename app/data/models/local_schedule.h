#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// One of the teacher's own schedules ("내 일정").
struct LocalSchedule {
    QString id;
    QString title;
    QDateTime date;  // the local midnight of the day it belongs to
    bool isAllDay = true;
    std::optional<QDateTime> startTime;
    std::optional<QDateTime> endTime;
    QList<int> gradesApplied;
    std::optional<QString> memo;
    std::optional<QString> location;
    std::optional<QString> colorHex;  // "#RRGGBB"

    // None when `date` holds no timestamp: such a schedule cannot be placed on the calendar. Other
    // missing or wrongly typed fields read as their defaults.
    static std::optional<LocalSchedule> fromFirestore(const QString& id, const QVariantMap& data);
    // The stored fields; the times, memo, location and colour only when set.
    QVariantMap toFirestore() const;

    friend bool operator==(const LocalSchedule&, const LocalSchedule&) = default;
};

// What the schedule editor hands over for a new or changed schedule.
struct LocalScheduleDraft {
    QString title;
    QDateTime date;  // the local midnight of the start's day
    QDateTime startTime;
    QDateTime endTime;
    std::optional<QString> memo;
    std::optional<QString> location;
    QString colorHex;
};

}  // namespace quillory
