/*
 * Shows the calendar tab: a tab selector, a quick-add button and a month grid whose cells are
 * painted from content built here. User actions write to the shared tab, focused-month and
 * selected-date providers, not to the widgets. The consumer calls refresh whenever a watched
 * provider changes, and refresh rebuilds the grid model and the cell content from them. Taps run
 * as coroutines that open the meal detail or the day picker, then run the schedule or school-event
 * actions. The window's width decides whether the quick-add button shows.
 */
#include "app/features/calendar/view/calendar_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/calendar/services/local_schedule_actions.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/calendar/widgets/calendar_tab_selector.h"
#include "app/features/calendar/widgets/day_events_picker_dialog.h"
#include "app/features/calendar/widgets/month_grid_view.h"
#include "app/features/calendar/widgets/neis_day_detail_dialog.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/services/quick_event_add_actions.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kNarrowWindow = 600;
constexpr int kMargin = 16;

QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

// The value of the current inputs, or an empty list while it loads or after it failed.
template <typename T>
QList<T> currentList(const state::AsyncValue<QList<T>>& value) {
    // A loading or failed value reads as empty, so the cells show nothing for it.
    return value.currentValue().value_or(QList<T>());
}

}  // namespace

CalendarScreen::CalendarScreen(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    // The selector's choice goes only to the provider; the selector itself is updated back through
    // refresh.
    tabs_ = new CalendarTabSelector(container_.read(activeCalendarTabProvider), [this](CalendarTab tab) {
        container_.read(activeCalendarTabProvider.notifier).setState(tab);
    });
    header->addWidget(tabs_, 1);
    // Reads the selected date when the button asks for it, not when the button is made.
    quickAdd_ = new QuickEventAddMenuButton([this] { return container_.read(selectedDateProvider).date(); },
                                            QStringLiteral("행사/공휴일 추가"), this);
    header->addWidget(quickAdd_);
    column->addLayout(header);
    grid_ = new MonthGridView(this);
    // painter_ is a member, so it lives exactly as long as the screen.
    grid_->setCellPainter(&painter_);
    column->addWidget(grid_, 1);

    connect(grid_, &MonthGridView::monthChangeRequested, this, [this](const QDate& month) {
        container_.read(focusedMonthProvider.notifier).setState(midnight(month));
    });
    connect(grid_, &MonthGridView::daySelected, this, [this](const QDate& day) {
        container_.read(selectedDateProvider.notifier).setState(midnight(day));
    });
    connect(grid_, &MonthGridView::dayTapped, this, [this](const QDate& day) { handleDayTap(day); });

    // Each change of a watched provider calls refresh; the first call below fills the grid before
    // any change arrives.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
    // The screen may not be in a window yet; showEvent updates the header again once it is.
    updateHeader();
}

void CalendarScreen::refresh() {
    const QDate month = consumer_->watch(focusedMonthProvider).date();
    const QDate selected = consumer_->watch(selectedDateProvider).date();
    const CalendarTab tab = consumer_->watch(activeCalendarTabProvider);
    const MonthGridModel model(month, Clock::current().today());
    // The model is replaced only when the month or today differs, so a change of selection or tab
    // alone keeps the current one.
    if (model.month() != grid_->model().month() || model.today() != grid_->model().today())
        grid_->setModel(model);
    grid_->setSelectedDate(selected);
    tabs_->setCurrent(tab);

    // Keyed by the shown month's first day, as the grid brings the month into its range.
    const QDate shown = grid_->model().month();
    CalendarCellContent content;
    content.tab = tab;
    const QList<CustomHoliday> holidays =
        currentList(consumer_->watch(customHolidaysForMonthProvider(shown)));
    const QList<SchoolEvent> events = currentList(consumer_->watch(schoolEventsForMonthProvider(shown)));
    // The schedule tab needs the semester, holidays, events and schedules, the meal tab only the
    // meals, though holidays and events are watched on both tabs.
    if (tab == CalendarTab::schedule) {
        const std::optional<SemesterSettings> semester =
            consumer_->watch(semesterSettingsProvider).value().value_or(std::nullopt);
        content.labels = buildDayStatusLabels(shown, holidays, events, semester);
        content.schedules = richEventsByDay(currentList(consumer_->watch(localSchedulesForMonthProvider)));
    } else {
        content.meals = mealTextsByDay(currentList(consumer_->watch(neisMealsForMonthProvider)));
    }
    painter_.setContent(std::move(content));
    // handleDayTap acts on the tab the cells were built for, read from here rather than from the
    // provider.
    builtTab_ = tab;
    grid_->contentChanged();
}

void CalendarScreen::updateHeader() {
    const QWidget* shell = window();
    // Hidden when there is no window; a 500-pixel window shows the button, an 800-pixel one does
    // not.
    quickAdd_->setVisible(shell && shell->width() <= kNarrowWindow);
}

void CalendarScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

void CalendarScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The filter follows the screen into another window, and the old window stops reporting to it.
    if (watchedWindow_ != window()) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    updateHeader();
}

bool CalendarScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        updateHeader();
    // Returns the base result, so resize events still reach the window.
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> CalendarScreen::handleDayTap(QDate day) {
    const CalendarTab tab = builtTab_;
    // The tapped day becomes the selected one before any dialog opens.
    container_.read(selectedDateProvider.notifier).setState(midnight(day));
    if (tab == CalendarTab::meal) {
        auto showing = NeisDayDetailDialog::show(this, day);
        co_await showing;
        co_return;
    }
    auto handling = handleScheduleTabTap(day);
    co_await handling;
}

QCoro::Task<> CalendarScreen::handleScheduleTabTap(QDate day) {
    // The picker and the actions are awaited; self tells whether the screen still exists
    // afterwards.
    QPointer<CalendarScreen> self(this);
    // The school-event and holiday providers are keyed by the first day of the tapped day's month.
    const QDate month(day.year(), day.month(), 1);
    const QList<LocalSchedule> schedules =
        schedulesOn(day, currentList(container_.read(localSchedulesForMonthProvider)));
    const QList<SchoolEvent> events =
        eventsCovering(day, currentList(container_.read(schoolEventsForMonthProvider(month))));
    const QList<CustomHoliday> holidays =
        holidaysOn(day, currentList(container_.read(customHolidaysForMonthProvider(month))));
    // A day with nothing on it skips the picker and opens the editor for a new schedule.
    if (schedules.isEmpty() && events.isEmpty() && holidays.isEmpty()) {
        auto adding = LocalScheduleActions::openEditor(this, container_, day);
        co_await adding;
        co_return;
    }
    auto picking = DayEventsPickerDialog::show(this, AppColorsContext::colors(this).pastelLavender, day,
                                               holidays, schedules, events);
    const std::optional<DayPickerAction> action = co_await picking;
    // Nothing more happens when the picker is dismissed or the screen is gone.
    if (!action || !self)
        co_return;
    // Some cases dereference the action's schedule, school event or holiday, so the picker must
    // set the one each kind names.
    switch (action->kind) {
        case DayPickerActionKind::addNew: {
            auto adding = LocalScheduleActions::openEditor(this, container_, day);
            co_await adding;
            break;
        }
        case DayPickerActionKind::editSchedule: {
            auto editing = LocalScheduleActions::openEditor(this, container_, day, action->schedule);
            co_await editing;
            break;
        }
        case DayPickerActionKind::deleteSchedule: {
            auto removing = LocalScheduleActions::remove(this, container_, *action->schedule);
            co_await removing;
            break;
        }
        case DayPickerActionKind::editSchoolEvent: {
            auto editing = QuickEventAddActions::openEditEvent(this, container_, *action->schoolEvent);
            co_await editing;
            break;
        }
        case DayPickerActionKind::deleteSchoolEvent: {
            auto removing = QuickEventAddActions::deleteEvent(this, container_, *action->schoolEvent);
            co_await removing;
            break;
        }
        case DayPickerActionKind::deleteHoliday: {
            auto removing = QuickEventAddActions::deleteHoliday(this, container_, *action->holiday);
            co_await removing;
            break;
        }
    }
}

}  // namespace quillory
