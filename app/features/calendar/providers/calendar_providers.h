#pragma once

#include "app/data/models/calendar_event.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/neis_meal.h"
#include "app/data/repositories/local_event_repository.h"
#include "app/data/repositories/local_schedule_repository.h"
#include "app/data/repositories/neis_repository.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/state.h"

#include <QDateTime>
#include <QList>

#include <memory>

namespace quillory {

// The tabs of the calendar screen, in their order.
enum class CalendarTab { schedule, meal };

// The first day of the month the calendar shows, at local midnight; kept for the whole run.
QDateTime firstDayOfCurrentMonth();
extern const state::StateProvider<QDateTime> focusedMonthProvider;

// The selected day (only its date counts); starts as today at local midnight.
QDateTime todayAtMidnight();
extern const state::StateProvider<QDateTime> selectedDateProvider;

extern const state::StateProvider<CalendarTab> activeCalendarTabProvider;

extern const state::Provider<std::shared_ptr<LocalScheduleRepository>> localScheduleRepositoryProvider;

extern const state::Provider<std::shared_ptr<LocalEventRepository>> localEventRepositoryProvider;

// The month and upcoming lists are empty while nobody is signed in. A failed read stays a failure, so
// that a screen can tell it from a month without entries.

QCoro::Task<QList<LocalSchedule>> loadLocalSchedulesForMonth(state::Ref& ref);
extern const state::FutureProvider<QList<LocalSchedule>> localSchedulesForMonthProvider;

// This month's schedules followed by next month's, the months fixed when it is built.
QCoro::Task<QList<LocalSchedule>> loadUpcomingLocalSchedules(state::Ref& ref);
extern const state::FutureProvider<QList<LocalSchedule>> upcomingLocalSchedulesProvider;

QCoro::Task<QList<CalendarEvent>> loadLocalEventsForMonth(state::Ref& ref);
extern const state::FutureProvider<QList<CalendarEvent>> localEventsForMonthProvider;

QCoro::Task<QList<CalendarEvent>> loadUpcomingLocalEvents(state::Ref& ref);
extern const state::FutureProvider<QList<CalendarEvent>> upcomingLocalEventsProvider;

// One NEIS client for the whole run.
extern const state::Provider<std::shared_ptr<NeisRepository>> neisRepositoryProvider;

// The meals at the school of the school settings; empty, without asking the service, while the settings
// have not arrived or hold no school. Failures of the service reach the reader.
QCoro::Task<QList<NeisMeal>> loadMealsOfFocusedMonth(state::Ref& ref);
extern const state::FutureProvider<QList<NeisMeal>> neisMealsForMonthProvider;

QCoro::Task<QList<NeisMeal>> loadMealsOfSelectedDate(state::Ref& ref);
extern const state::FutureProvider<QList<NeisMeal>> neisMealsForDateProvider;

// Today's meals, today being taken when it is built.
QCoro::Task<QList<NeisMeal>> loadMealsOfToday(state::Ref& ref);
extern const state::FutureProvider<QList<NeisMeal>> todayMealsProvider;

}  // namespace quillory
