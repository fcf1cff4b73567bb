/*
 * Feeds the specialist teacher's class log. Two live record streams cover the selected week and
 * the current semester. A derived summary merges the semester records with the timetable, the
 * classes, holidays, events, settings and targets into hours per class and subject. The week and
 * semester streams each return one empty list instead of a repository query while nobody is signed
 * in.
 */
#include "app/features/class_log/providers/specialist_class_log_providers.h"

#include "app/core/utils/local_days.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/received_value.h"
#include "app/features/class_log/providers/signed_in_semester_range.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"
#include "app/features/class_management/providers/specialist_providers.h"

namespace quillory {

QList<SpecialistClassHoursGroup> computeSpecialistTeacherHoursSummary(state::Ref& ref) {
    const QList<SpecialistClassLogEntry> records =
        receivedOr(ref.watch(specialistClassLogsForCurrentSemesterProvider), {});
    const QList<SpecialistTimetableEntry> timetable = receivedOr(ref.watch(specialistTimetableProvider), {});
    const QList<SpecialistClass> classes = receivedOr(ref.watch(specialistClassesProvider), {});
    const std::optional<SemesterRange> range = ref.watch(currentSemesterRangeProvider);
    // Settings, holidays and events read value(), which keeps an earlier value while reloading. An
    // absent value empties the whole summary, while records, timetable and classes just fall back
    // to empty lists. The outer optional of the settings means "arrived"; the inner one is whether
    // the semester has settings.
    const std::optional<std::optional<SemesterSettings>> settings =
        ref.watch(semesterSettingsProvider).value();
    const std::optional<QList<CustomHoliday>> holidays = ref.watch(allCustomHolidaysProvider).value();
    const std::optional<QList<SchoolEvent>> events = ref.watch(allSchoolEventsProvider).value();
    const SpecialistTeacherHoursTarget targets =
        receivedOr(ref.watch(specialistTeacherHoursProvider), SpecialistTeacherHoursTarget::empty());
    const int semester = ref.watch(currentSemesterProvider);
    const int maxPeriods = ref.watch(specialistMaxPeriodsProvider);
    const SpecialistClassLabeler labeler = ref.watch(specialistClassLabelerProvider);
    // Every input is watched before this return, so each stays a dependency whichever branch runs,
    // and the summary recounts when a missing one arrives.
    if (!range || !settings || !holidays || !events)
        return {};

    const QDate start = localDay(range->start);
    const QDate end = localDay(range->end);
    // eventDays is built once and shared by the day-status resolver and the period predicate. The
    // lambda captures it by reference, so it must not outlive this call.
    const SpecialistEventDays eventDays(*events, start, end);
    const QList<SpecialistClassHoursGroup> counted = aggregateSpecialistHours(
        classes, specialistDayStatusResolver(*holidays, *settings, eventDays),
        [&eventDays](const QDate& day, int period) { return eventDays.isEventPeriod(day, period); }, records,
        maxPeriods, start, end, timetable);
    // Targets are attached only after counting, for the current semester's number.
    return withSpecialistTargets(counted, classes, targets, semester, labeler);
}

const state::StreamProvider<QList<SpecialistClassLogEntry>> specialistClassLogsForWeekProvider(
    [](state::Ref& ref) {
        if (!ref.watch(signedInUserIdProvider))
            return state::streamOf(QList<SpecialistClassLogEntry>());
        // The query is reopened when the selected week or the repository changes.
        return ref.watch(specialistClassLogRepositoryProvider)->watchWeek(ref.watch(selectedWeekProvider));
    });

const state::StreamProvider<QList<SpecialistClassLogEntry>> specialistClassLogsForCurrentSemesterProvider(
    [](state::Ref& ref) {
        // signedInSemesterRange watches both the user and the range, so the semester stream
        // reopens only when one of them changes.
        const std::optional<SemesterRange> range = signedInSemesterRange(ref);
        if (!range)
            return state::streamOf(QList<SpecialistClassLogEntry>());
        return ref.watch(specialistClassLogRepositoryProvider)->watchSemesterRange(range->start, range->end);
    });

const state::Provider<QList<SpecialistClassHoursGroup>> specialistTeacherHoursSummaryProvider(
    &computeSpecialistTeacherHoursSummary);

}  // namespace quillory
