#pragma once

#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/widgets/calendar_cell_painter.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state

class CalendarTabSelector;
class MonthGridView;
class QuickEventAddMenuButton;

// The "/calendar" page: the tab chips over one month. On the schedule tab each day shows its holiday,
// vacation and school-event labels and the teacher's own schedules, and a tap adds, edits or removes
// what lies on it; on the meal tab each day shows its lunch and a tap opens the day's meals. The month,
// the selected day and the tab are the shared providers'; the page keeps none of its own. Narrow (the
// window 600 pixels wide or less) the header also offers the event and holiday quick-add menu, which the
// right sidebar offers otherwise.
class CalendarScreen : public QWidget {
    Q_OBJECT
public:
    explicit CalendarScreen(QWidget* parent = nullptr);

    MonthGridView* grid() const { return grid_; }
    CalendarTabSelector* tabSelector() const { return tabs_; }
    QuickEventAddMenuButton* quickAddMenu() const { return quickAdd_; }
    const CalendarCellPainter& cellPainter() const { return painter_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void updateHeader();
    QCoro::Task<> handleDayTap(QDate day);
    QCoro::Task<> handleScheduleTabTap(QDate day);

    state::ProviderContainer& container_;
    state::Consumer* consumer_ = nullptr;
    CalendarCellPainter painter_;
    CalendarTabSelector* tabs_;
    QuickEventAddMenuButton* quickAdd_;
    MonthGridView* grid_;
    CalendarTab builtTab_ = CalendarTab::schedule;  // the tab of the grid as last built
    QObject* watchedWindow_ = nullptr;
};

}  // namespace quillory
