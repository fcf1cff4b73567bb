/*
 * Defines the calendar's providers. The focused month, selected day and tab are settable state,
 * and each repository is built from the auth, Firestore and school-year providers. The future
 * providers read schedules, events and NEIS meals. Each loader reads its inputs through ref.watch,
 * then returns an empty list without asking a repository when nobody is signed in or no school is
 * set. Only the month, date and today lists are built with autoDispose.
 */
#include "app/features/calendar/providers/calendar_providers.h"

#include "platform/core/clock.h"

namespace quillory {
namespace {

// This month's items (the clock read once) followed by next month's; both reads start before either
// is awaited.
template <typename T, typename Repository, typename Fetch>
QCoro::Task<QList<T>> thisAndNextMonth(std::shared_ptr<Repository> repository, Fetch fetch) {
    // The clock is read once, so both months come from the same starting point even if midnight of
    // a new month passes between the two fetches.
    const QDateTime thisMonth = firstDayOfCurrentMonth();
    // The repository is called through a member-function pointer. The shared_ptr parameter lives
    // in the coroutine frame, so the repository stays alive until both reads finish.
    auto first = ((*repository).*fetch)(thisMonth);
    auto second = ((*repository).*fetch)(thisMonth.addMonths(1));
    QList<T> items = co_await first;
    const QList<T> nextMonth = co_await second;
    // This month's items come first and next month's are appended after them.
    items += nextMonth;
    co_return items;
}

// The school of the settings received last; none before any arrived.
std::optional<NeisSchool> currentSchool(state::Ref& ref) {
    const std::optional<SchoolSettings> settings = ref.watch(schoolSettingsProvider).value();
    return settings ? settings->school : std::nullopt;
}

// The meals from `from` to `to` at `school`; none, without asking the service, without a school.
QCoro::Task<QList<NeisMeal>> mealsAt(std::optional<NeisSchool> school, std::shared_ptr<NeisRepository> neis,
                                     QDate from, QDate to) {
    if (!school)
        co_return QList<NeisMeal>();
    // The school is held by value in the coroutine frame, so the caller's optional may go away.
    // The service takes the start date, then the office and school codes, then the end date.
    auto fetch = neis->fetchMeals(from, school->officeCode, school->schoolCode, to);
    co_return co_await fetch;
}

}  // namespace

QDateTime firstDayOfCurrentMonth() {
    const QDate today = Clock::current().today();
    // Any day of a month maps to the 1st of that month at local midnight, for example the 17th
    // becomes the 1st.
    return QDate(today.year(), today.month(), 1).startOfDay();
}

QDateTime todayAtMidnight() {
    return Clock::current().today().startOfDay();
}

QCoro::Task<QList<LocalSchedule>> loadLocalSchedulesForMonth(state::Ref& ref) {
    const QDateTime month = ref.watch(focusedMonthProvider);
    const auto repository = ref.watch(localScheduleRepositoryProvider);
    if (!isSignedIn(ref))
        co_return QList<LocalSchedule>();
    // The focused month is passed unchanged; firstDayOfCurrentMonth supplies its starting value.
    auto fetch = repository->fetchSchedulesForMonth(month);
    co_return co_await fetch;
}

QCoro::Task<QList<LocalSchedule>> loadUpcomingLocalSchedules(state::Ref& ref) {
    const auto repository = ref.watch(localScheduleRepositoryProvider);
    if (!isSignedIn(ref))
        co_return QList<LocalSchedule>();
    auto fetch =
        thisAndNextMonth<LocalSchedule>(repository, &LocalScheduleRepository::fetchSchedulesForMonth);
    co_return co_await fetch;
}

QCoro::Task<QList<CalendarEvent>> loadLocalEventsForMonth(state::Ref& ref) {
    const QDateTime month = ref.watch(focusedMonthProvider);
    const auto repository = ref.watch(localEventRepositoryProvider);
    if (!isSignedIn(ref))
        co_return QList<CalendarEvent>();
    auto fetch = repository->fetchEventsForMonth(month);
    co_return co_await fetch;
}

QCoro::Task<QList<CalendarEvent>> loadUpcomingLocalEvents(state::Ref& ref) {
    const auto repository = ref.watch(localEventRepositoryProvider);
    if (!isSignedIn(ref))
        co_return QList<CalendarEvent>();
    auto fetch = thisAndNextMonth<CalendarEvent>(repository, &LocalEventRepository::fetchEventsForMonth);
    co_return co_await fetch;
}

QCoro::Task<QList<NeisMeal>> loadMealsOfFocusedMonth(state::Ref& ref) {
    // Only the date part of the focused month is used, and it is moved to the 1st.
    const QDate focused = ref.watch(focusedMonthProvider).date();
    const QDate first(focused.year(), focused.month(), 1);
    // The range ends on the month's last day: one month after the 1st, minus one day. A 30-day
    // month gives the 1st to the 30th, and a leap February gives the 1st to the 29th. These
    // loaders are not coroutines, so the settings and repository are read now and passed by value
    // into the task mealsAt returns.
    return mealsAt(currentSchool(ref), ref.watch(neisRepositoryProvider), first,
                   first.addMonths(1).addDays(-1));
}

QCoro::Task<QList<NeisMeal>> loadMealsOfSelectedDate(state::Ref& ref) {
    const QDate day = ref.watch(selectedDateProvider).date();
    // The same date is both start and end, so this asks for a single day.
    return mealsAt(currentSchool(ref), ref.watch(neisRepositoryProvider), day, day);
}

QCoro::Task<QList<NeisMeal>> loadMealsOfToday(state::Ref& ref) {
    const QDate today = Clock::current().today();
    return mealsAt(currentSchool(ref), ref.watch(neisRepositoryProvider), today, today);
}

// Each state provider's starting value comes from its builder; the month starts as the 1st of the
// current month.
const state::StateProvider<QDateTime> focusedMonthProvider([](state::Ref&) {
    return firstDayOfCurrentMonth();
});

const state::StateProvider<QDateTime> selectedDateProvider([](state::Ref&) { return todayAtMidnight(); });

const state::StateProvider<CalendarTab> activeCalendarTabProvider([](state::Ref&) {
    return CalendarTab::schedule;
});

// The repository is built from three watched providers: the auth client, Firestore and the active
// school year.
const state::Provider<std::shared_ptr<LocalScheduleRepository>> localScheduleRepositoryProvider(
    [](state::Ref& ref) {
        return std::make_shared<LocalScheduleRepository>(ref.watch(firebaseAuthProvider),
                                                         ref.watch(firestoreProvider),
                                                         ref.watch(activeSchoolYearProvider));
    });

const state::Provider<std::shared_ptr<LocalEventRepository>> localEventRepositoryProvider(
    [](state::Ref& ref) {
        return std::make_shared<LocalEventRepository>(ref.watch(firebaseAuthProvider),
                                                      ref.watch(firestoreProvider),
                                                      ref.watch(activeSchoolYearProvider));
    });

// The month lists use autoDispose, while the upcoming lists below are plain providers.
const state::FutureProvider<QList<LocalSchedule>> localSchedulesForMonthProvider =
    state::FutureProvider<QList<LocalSchedule>>::autoDispose(&loadLocalSchedulesForMonth);

const state::FutureProvider<QList<LocalSchedule>> upcomingLocalSchedulesProvider(&loadUpcomingLocalSchedules);

const state::FutureProvider<QList<CalendarEvent>> localEventsForMonthProvider =
    state::FutureProvider<QList<CalendarEvent>>::autoDispose(&loadLocalEventsForMonth);

const state::FutureProvider<QList<CalendarEvent>> upcomingLocalEventsProvider(&loadUpcomingLocalEvents);

// The repository receives its own HttpClient through a unique_ptr, together with the key store
// from its provider.
const state::Provider<std::shared_ptr<NeisRepository>> neisRepositoryProvider([](state::Ref& ref) {
    return std::make_shared<NeisRepository>(
        std::make_unique<http::HttpClient>(NeisRepository::clientOptions()), ref.watch(neisKeyStoreProvider));
});

const state::FutureProvider<QList<NeisMeal>> neisMealsForMonthProvider =
    state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfFocusedMonth);

const state::FutureProvider<QList<NeisMeal>> neisMealsForDateProvider =
    state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfSelectedDate);

const state::FutureProvider<QList<NeisMeal>> todayMealsProvider =
    state::FutureProvider<QList<NeisMeal>>::autoDispose(&loadMealsOfToday);

}  // namespace quillory
