#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quillory {

// An item of the calendar and dashboard views, made from the teacher's local events and own schedules;
// never stored in this form.
struct CalendarEvent {
    QString title;
    QDateTime start;
    QDateTime end;
    std::optional<QString> description;
    std::optional<QString> location;
    bool isAllDay = false;  // shown as "종일" in place of its times
    std::optional<QString> colorHex;

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

}  // namespace quillory
