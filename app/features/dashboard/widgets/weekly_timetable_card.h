#pragma once

#include "app/features/dashboard/widgets/dashboard_card.h"

class QStackedWidget;

namespace quillory {

class TimetableWeekView;

namespace state {
class Consumer;
}

// "주간 시간표" of a homeroom teacher: this school week's timetable with the class log, the school events
// and the whole-day holidays and vacations laid over it. A tap opens the class log on this week.
class WeeklyTimetableCard : public DashboardCard {
    Q_OBJECT
public:
    explicit WeeklyTimetableCard(QWidget* parent = nullptr);

    TimetableWeekView* grid() const { return grid_; }

private:
    struct Parts {
        QStackedWidget* pages;
        TimetableWeekView* grid;
    };
    WeeklyTimetableCard(Parts parts, QWidget* parent);
    void refresh();

    QStackedWidget* pages_;
    TimetableWeekView* grid_;
    state::Consumer* consumer_;
};

// "주간 시간표" of a specialist teacher: the specialist timetable of today's semester, one run per class
// and subject. A tap opens the class log on this week.
class SpecialistWeeklyTimetableCard : public DashboardCard {
    Q_OBJECT
public:
    explicit SpecialistWeeklyTimetableCard(QWidget* parent = nullptr);

    TimetableWeekView* grid() const { return grid_; }

private:
    struct Parts {
        QStackedWidget* pages;
        TimetableWeekView* grid;
    };
    SpecialistWeeklyTimetableCard(Parts parts, QWidget* parent);
    void refresh();

    QStackedWidget* pages_;
    TimetableWeekView* grid_;
    state::Consumer* consumer_;
};

}  // namespace quillory
