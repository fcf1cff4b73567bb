/*
 * Builds the school's event and holiday providers for the active year: whole-year streams, and
 * month-keyed streams limited to a window around the month. Each stream emits one empty list while
 * signed out. Otherwise it watches the year's repository, so a rebuilt repository restarts the
 * query. The month families map any day to its month's first, so views of the same month share one
 * member.
 */
#include "app/features/class_management/providers/school_event_providers.h"

#include "app/data/providers/shared_data_providers.h"

namespace quillory {

MonthCalendarWindow MonthCalendarWindow::of(const QDate& dayInMonth) {
    const QDate firstOfMonth(dayInMonth.year(), dayInMonth.month(), 1);
    // For a 30-day month whose first day is F, the window runs from F - 32 through F + 30, the day
    // after its last; addMonths handles month lengths and year ends.
    return {firstOfMonth.addDays(-32), firstOfMonth.addMonths(1).addDays(1)};
}

Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<SchoolEvent>());
    return ref.watch(schoolEventRepoProvider)->watchAll();
}

Stream<QList<SchoolEvent>> watchSchoolEventsForMonth(state::Ref& ref, const QDate& month) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<SchoolEvent>());
    const MonthCalendarWindow window = MonthCalendarWindow::of(month);
    // The overlap query also catches an event that starts before the window and ends inside it.
    return ref.watch(schoolEventRepoProvider)->watchOverlapping(window.first, window.last);
}

const state::Provider<std::shared_ptr<SchoolEventRepository>> schoolEventRepoProvider(
    &buildYearRepository<SchoolEventRepository>);

const state::Provider<std::shared_ptr<CustomHolidayRepository>> customHolidayRepoProvider(
    &buildYearRepository<CustomHolidayRepository>);

const state::StreamProvider<QList<SchoolEvent>> allSchoolEventsProvider(&watchAllSchoolEvents);

const MonthKeyedFamily<QList<SchoolEvent>> schoolEventsForMonthProvider(&watchSchoolEventsForMonth);

const state::StreamProvider<QList<CustomHoliday>> allCustomHolidaysProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<CustomHoliday>());
    return ref.watch(customHolidayRepoProvider)->watchAll();
});

const MonthKeyedFamily<QList<CustomHoliday>> customHolidaysForMonthProvider([](state::Ref& ref,
                                                                               const QDate& month) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<CustomHoliday>());
    const MonthCalendarWindow window = MonthCalendarWindow::of(month);
    // Holidays use the same window but are queried with watchInRange.
    return ref.watch(customHolidayRepoProvider)->watchInRange(window.first, window.last);
});

}  // namespace quillory
