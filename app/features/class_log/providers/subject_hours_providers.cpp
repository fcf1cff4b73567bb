/*
 * Builds the homeroom's semester hours. Two live streams, the class log records and the school
 * events of the current semester, feed a shared tally that counts taught periods per subject
 * against a target map. Two summary providers read that tally with different target records and
 * filters. The homeroom summary keeps every tallied row except the creative-activities subject.
 * The specialist summary keeps only subjects that have a specialist target and reports their
 * specialist counts.
 */
#include "app/features/class_log/providers/subject_hours_providers.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/utils/local_days.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/signed_in_semester_range.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"

namespace quillory {

namespace {

// The value kept by an input, or `fallback` before it has one.
template <typename T>
T lastOr(const state::AsyncValue<T>& value, T fallback) {
    // Unlike receivedOr, this uses a value kept from earlier inputs while reloading or after a
    // failure. The tally then shows the last numbers instead of dropping to zero mid-reload.
    return value.value().value_or(std::move(fallback));
}

// The homeroom tally of the current semester against `targets`, from every input watched before any
// early return; none without a semester range.
std::optional<QList<SubjectHoursSummary>> tallyCurrentSemester(state::Ref& ref, const SubjectHours& targets) {
    const QList<ClassLogEntry> logs = lastOr(ref.watch(classLogsForCurrentSemesterProvider), {});
    const QList<TimetableEntry> timetable = lastOr(ref.watch(timetableProvider), {});
    const QList<SchoolEvent> events = lastOr(ref.watch(schoolEventsForCurrentSemesterProvider), {});
    const QList<CustomHoliday> holidays = lastOr(ref.watch(allCustomHolidaysProvider), {});
    const std::optional<SemesterSettings> settings =
        lastOr(ref.watch(semesterSettingsProvider), std::optional<SemesterSettings>());
    const int maxPeriods = ref.watch(homeroomMaxPeriodsProvider);
    const std::optional<SemesterRange> range = ref.watch(currentSemesterRangeProvider);
    // The return comes after all the watches, so a range that appears later, or any other input
    // changing, still triggers a recount.
    if (!range)
        return std::nullopt;
    // The target map's keys are passed as the subject list alongside the map itself. Settings may
    // be empty, which the resolver takes as no vacation days.
    return aggregateSubjectHours(buildDayStatusResolver(holidays, events, settings), logs, maxPeriods,
                                 localDay(range->start), localDay(range->end), targets.keys(), targets,
                                 timetable);
}

// The current semester's map of a target record; empty before the record has arrived.
template <typename Target>
SubjectHours semesterTargets(state::Ref& ref, const state::StreamProvider<Target>& provider) {
    // A record that has not arrived, with nothing kept, gives an empty map; the current semester
    // number picks which map of the record applies.
    const std::optional<Target> target = ref.watch(provider).value();
    const int semester = ref.watch(currentSemesterProvider);
    return target ? target->semester(semester) : SubjectHours();
}

}  // namespace

QList<SubjectHoursSummary> computeSubjectHoursSummary(state::Ref& ref) {
    const SubjectHours targets = semesterTargets(ref, subjectHoursProvider);
    QList<SubjectHoursSummary> summaries =
        tallyCurrentSemester(ref, targets).value_or(QList<SubjectHoursSummary>());
    // Every row for the creative-activities subject is dropped, whatever its counts.
    summaries.removeIf(
        [](const SubjectHoursSummary& row) { return row.subject == SubjectCatalog::kCreativeActivities; });
    return summaries;
}

QList<SubjectHoursSummary> computeSpecialistHoursSummary(state::Ref& ref) {
    const SubjectHours targets = semesterTargets(ref, specialistHoursProvider);
    QList<SubjectHoursSummary> summaries;
    for (const SubjectHoursSummary& row :
         tallyCurrentSemester(ref, targets).value_or(QList<SubjectHoursSummary>())) {
        // Only subjects with a specialist target survive. The target and specialist count are
        // copied and the third field is set to 0, so the row reports specialist-taught periods
        // alone.
        if (targets.contains(row.subject) && row.subject != SubjectCatalog::kCreativeActivities)
            summaries.append({row.subject, row.target, 0, row.specialistCount});
    }
    return summaries;
}

const state::StreamProvider<QList<ClassLogEntry>> classLogsForCurrentSemesterProvider([](state::Ref& ref) {
    const std::optional<SemesterRange> range = signedInSemesterRange(ref);
    if (!range)
        return state::streamOf(QList<ClassLogEntry>());
    // The repository receives the raw range bounds, not local days; the stream reopens when the
    // user or the range changes.
    return ref.watch(classLogRepositoryProvider)->watchSemesterRange(range->start, range->end);
});

const state::StreamProvider<QList<SchoolEvent>> schoolEventsForCurrentSemesterProvider([](state::Ref& ref) {
    const std::optional<SemesterRange> range = signedInSemesterRange(ref);
    if (!range)
        return state::streamOf(QList<SchoolEvent>());
    // Querying overlap with the range's local days includes events begun before the semester but
    // still running inside it.
    return ref.watch(schoolEventRepoProvider)->watchOverlapping(localDay(range->start), localDay(range->end));
});

const state::Provider<QList<SubjectHoursSummary>> subjectHoursSummaryProvider(&computeSubjectHoursSummary);

const state::Provider<QList<SubjectHoursSummary>> specialistHoursSummaryProvider(
    &computeSpecialistHoursSummary);

}  // namespace quillory
