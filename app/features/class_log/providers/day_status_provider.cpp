/*
 * Resolves the status of one calendar day from that month's custom holidays and school events and
 * the semester settings, all passed to the shared day-status resolver.
 */
#include "app/features/class_log/providers/day_status_provider.h"

#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/received_value.h"
#include "app/features/class_management/providers/school_event_providers.h"

namespace quillory {

const state::ProviderFamily<DayStatusInfo, QDate> dayStatusProvider([](state::Ref& ref, const QDate& day) {
    // receivedOr makes a month list that is still loading or has failed count as empty, so the day
    // resolves as an ordinary day until the data arrives.
    const QList<CustomHoliday> holidays = receivedOr(ref.watch(customHolidaysForMonthProvider(day)), {});
    const std::optional<SemesterSettings> settings =
        receivedOr(ref.watch(semesterSettingsProvider), std::optional<SemesterSettings>());
    const QList<SchoolEvent> events = receivedOr(ref.watch(schoolEventsForMonthProvider(day)), {});
    return buildDayStatusResolver(holidays, events, settings)(day);
});

}  // namespace quillory
