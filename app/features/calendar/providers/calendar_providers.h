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
inline const auto focusedMonthProvider =
    state::StateProvider<QDateTime>([](state::Ref&) { return firstDayOfCurrentMonth(); });

// The selected day (only its date counts); starts as today at local midnight.
QDateTime todayAtMidnight();
inline const auto selectedDateProvider =
    state::StateProvider<QDateTime>([](state::Ref&) { return todayAtMidnight(); });

inline const auto activeCalendarTabProvider =
    state::StateProvider<CalendarTab>([](state::Ref&) { return CalendarTab::schedule; });

inline const auto localScheduleRepositoryProvider =
    state::Provider<std::shared_ptr<LocalScheduleRepository>>([](state::Ref& ref) {
        return std::make_shared<LocalScheduleRepository>(ref.watch(firebaseAuthProvider),
                                                         ref.watch(firestoreProvider),
                                                         ref.watch(activeSchoolYearProvider));
    });

inline const auto localEventRepositoryProvider =
    state::Provider<std::shared_ptr<LocalEventRepository>>([](state::Ref& ref) {
        return std::make_shared<LocalEventRepository>(ref.watch(firebaseAuthProvider),
                                                      ref.watch(firestoreProvider),
                                                      ref.watch(activeSchoolYearProvider));
    });

// The month and upcoming lists are empty while nobody is signed in. A failed read stays a failure, so
// that a screen can tell it from a month without entries.

QCoro::Task<QList<LocalSchedule>> loadLocalSchedulesForMonth(state::Ref& ref);
inline const auto localSchedulesForMonthProvider =
    state::FutureProvider<QList<LocalSchedule>>::autoDispose(&loadLocalSchedulesForMonth);

// This month's schedules followed by next month's, the months fixed when it is built.
QCoro::Task<QList<LocalSchedule>> loadUpcomingLocalSchedules(state::Ref& ref);
inline const auto upcomingLocalSchedulesProvider =
    state::FutureProvider<QList<LocalSchedule>>(&loadUpcomingLocalSchedules);

QCoro::Task<QList<CalendarEvent>> loadLocalEventsForMonth(state::Ref& ref);
inline const auto localEventsForMonthProvider =
    state::FutureProvider<QList<CalendarEvent>>::autoDispose(&loadLocalEventsForMonth);

QCoro::Task<QList<CalendarEvent>> loadUpcomingLocalEvents(state::Ref& ref);
inline const auto upcomingLocalEventsProvider =
    state::FutureProvider<QList<CalendarEvent>>(&loadUpcomingLocalEvents);

// One NEIS client for the whole run.
inline const auto neisRepositoryProvider = state::Provider<std::shared_ptr<NeisRepository>>([](state::Ref&) {
    return std::make_shared<NeisRepository>(
        std::make_unique<http::HttpClient>(NeisRepository::clientOptions()));
});

// The meals at the school of the school settings; empty, without asking the service, while the settings
// have not arrived or hold no school. Failures of the service reach the reader.
QCoro::Task<QList<NeisMeal>> loadMealsOfFocusedMonth(state::Ref& ref);
inline const auto neisMealsForMonthProvider =
    state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfFocusedMonth);

QCoro::Task<QList<NeisMeal>> loadMealsOfSelectedDate(state::Ref& ref);
inline const auto neisMealsForDateProvider =
    state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfSelectedDate);

// Today's meals, today being taken when it is built.
QCoro::Task<QList<NeisMeal>> loadMealsOfToday(state::Ref& ref);
inline const auto todayMealsProvider = state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfToday);

}  // namespace quillory
