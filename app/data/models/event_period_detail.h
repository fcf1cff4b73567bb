#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace quillory {

// What one period of a school event holds, stored inside the event's "periodDetails" list.
struct EventPeriodDetail {
    int period = 1;
    std::optional<QString> subject;
    QString title;
    std::optional<QString> activityContent;
    QString sourceType = QStringLiteral("manual");  // "timetable" when the subject is the timetable's

    static EventPeriodDetail fromMap(const QVariantMap& data);
    QVariantMap toMap() const;

    friend bool operator==(const EventPeriodDetail&, const EventPeriodDetail&) = default;
};

}  // namespace quillory
