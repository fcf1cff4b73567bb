#pragma once

#include "app/data/models/custom_holiday.h"
#include "app/data/models/school_event.h"
#include "app/data/repositories/custom_holiday_repository.h"
#include "app/data/repositories/school_event_repository.h"
#include "app/features/class_management/providers/month_keyed_family.h"
#include "platform/state/state.h"

#include <QList>

#include <memory>

namespace quillory {

// The school's own calendar of the active school year: events and school holidays. Every list is a
// single empty list while nobody is signed in.

extern const state::Provider<std::shared_ptr<SchoolEventRepository>> schoolEventRepoProvider;
extern const state::Provider<std::shared_ptr<CustomHolidayRepository>> customHolidayRepoProvider;

// Every school event by date.
Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref);
extern const state::StreamProvider<QList<SchoolEvent>> allSchoolEventsProvider;

// The events on the days of the month's calendar window, by first day; an event begun before the window
// whose end date reaches into it is among them.
Stream<QList<SchoolEvent>> watchSchoolEventsForMonth(state::Ref& ref, const QDate& month);
extern const MonthKeyedFamily<QList<SchoolEvent>> schoolEventsForMonthProvider;

extern const state::StreamProvider<QList<CustomHoliday>> allCustomHolidaysProvider;

// The school holidays of the month's calendar window.
extern const MonthKeyedFamily<QList<CustomHoliday>> customHolidaysForMonthProvider;

}  // namespace quillory
