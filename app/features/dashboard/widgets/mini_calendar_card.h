#pragma once

#include "app/features/dashboard/utils/mini_calendar_cells.h"
#include "app/features/dashboard/widgets/dashboard_card.h"

#include <QCoroTask>

#include <memory>

namespace quillory {

class MonthGridView;
class MiniCalendarCellPainter;

namespace state {
class Consumer;
}

// "캘린더": the month shared with the calendar page, its holidays, school events and dots for local
// events and own schedules. A day of the month is selected and opens its day dialog; the chevrons page
// both calendars; a tap beside the grid opens the calendar page.
class MiniCalendarCard : public DashboardCard {
    Q_OBJECT
public:
    explicit MiniCalendarCard(QWidget* parent = nullptr);
    ~MiniCalendarCard() override;

    MonthGridView* grid() const { return grid_; }
    // The cell drawn for a day of the shown grid.
    MiniDayCell cellFor(const QDate& day) const;

private:
    MiniCalendarCard(MonthGridView* grid, QWidget* parent);
    void refresh();
    QCoro::Task<> openDay(QDate day);

    MonthGridView* grid_;
    std::unique_ptr<MiniCalendarCellPainter> painter_;
    state::Consumer* consumer_;
};

}  // namespace quillory
