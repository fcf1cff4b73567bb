#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/neis_meal.h"
#include "app/data/models/school_event.h"
#include "app/data/models/semester_settings.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

enum class StatusLabelKind { holiday, vacation, event };

// One line of a day on the schedule tab: a holiday, a vacation or a school event.
struct StatusLabel {
    QString text;
    StatusLabelKind kind = StatusLabelKind::event;
    friend bool operator==(const StatusLabel&, const StatusLabel&) = default;
};

// An own schedule as a day cell shows it; location and memo trimmed, none when empty.
struct RichEvent {
    QString title;
    std::optional<QString> location;
    std::optional<QString> memo;
    std::optional<QString> colorHex;
    friend bool operator==(const RichEvent&, const RichEvent&) = default;
};

// A school event covers the days from its date through its end date (its date alone without one).
bool eventCoversDay(const SchoolEvent& event, const QDate& day);

// A day's labels, at most two: its holiday, its vacation, then the events covering it in list order.
QList<StatusLabel> dayStatusLabels(const QDate& day, const QList<CustomHoliday>& holidays,
                                   const QList<SchoolEvent>& events,
                                   const std::optional<SemesterSettings>& semester);
// The labels of every day of the month of `month` that has any.
QHash<QDate, QList<StatusLabel>> buildDayStatusLabels(const QDate& month,
                                                      const QList<CustomHoliday>& holidays,
                                                      const QList<SchoolEvent>& events,
                                                      const std::optional<SemesterSettings>& semester);

// Schedules by their start, or by their day when they have none.
QList<LocalSchedule> sortedByStart(QList<LocalSchedule> schedules);
// The schedules sorted by start, grouped by their day.
QHash<QDate, QList<RichEvent>> richEventsByDay(const QList<LocalSchedule>& schedules);
// The lunch of each day as its dishes, or "급식" for a lunch without dishes; other meals are left out.
QHash<QDate, QStringList> mealTextsByDay(const QList<NeisMeal>& meals);

// What a day cell of the schedule tab has room for.
struct CellSlots {
    int labels = 0;     // labels shown (at most two)
    int schedules = 0;  // own schedules shown: three less the labels shown
    int more = 0;       // own schedules left out, shown as "+<more>"
    int titleLines = 1;
    int memoLines = 1;
    friend bool operator==(const CellSlots&, const CellSlots&) = default;
};
CellSlots cellSlots(int labelCount, int scheduleCount);

}  // namespace quillory
