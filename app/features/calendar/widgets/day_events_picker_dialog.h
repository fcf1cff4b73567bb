#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/school_event.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

namespace quillory {

enum class DayPickerActionKind {
    addNew,
    editSchedule,
    deleteSchedule,
    editSchoolEvent,
    deleteSchoolEvent,
    deleteHoliday,
};

// The day picker's choice, with the item it is about (none for addNew).
struct DayPickerAction {
    DayPickerActionKind kind = DayPickerActionKind::addNew;
    std::optional<LocalSchedule> schedule;
    std::optional<SchoolEvent> schoolEvent;
    std::optional<CustomHoliday> holiday;
};

// What lies on one day of the calendar, with edit and delete buttons and "내 일정 추가"; it writes
// nothing and closes with the choice for the calendar page to carry out.
class DayEventsPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    // None when closed without a choice. The lists are shown in the order given.
    static QCoro::Task<std::optional<DayPickerAction>> show(QWidget* context, QColor accent, QDate date,
                                                            QList<CustomHoliday> holidays,
                                                            QList<LocalSchedule> schedules,
                                                            QList<SchoolEvent> events);

    DayEventsPickerDialog(QColor accent, QDate date, const QList<CustomHoliday>& holidays,
                          const QList<LocalSchedule>& schedules, const QList<SchoolEvent>& events,
                          QWidget* parent = nullptr);
    QSize sizeHint() const override;

private:
    void choose(DayPickerAction action);
};

}  // namespace quillory
