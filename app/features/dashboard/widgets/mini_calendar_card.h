#pragma once

#include "app/features/calendar/widgets/month_grid_view.h"
#include "app/features/dashboard/utils/mini_calendar_cells.h"
#include "app/features/dashboard/widgets/dashboard_card.h"

#include <QCoroTask>

#include <memory>

namespace quillory {

namespace state {
class Consumer;
}

// The mini calendar's day: a square with the number in the colour of its state, a fill when selected or
// today, and under it a dot for local events and one for own schedules.
class MiniCalendarCellPainter : public MonthCellPainter {
public:
    void setData(MiniMonthData data) { data_ = std::move(data); }
    MiniDayCell cellFor(const QDate& day) const { return miniDayCell(day, data_); }

    void paintDay(QPainter& painter, const QRectF& rect, const MonthGridDay& day, bool selected, int scroll,
                  const QWidget* view) const override;
    int overflow(const MonthGridDay&, const QRectF&, const QWidget*) const override { return 0; }
    QString describeDay(const MonthGridDay& day) const override;

private:
    MiniMonthData data_;
};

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
