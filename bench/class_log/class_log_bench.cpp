// The class log's computations: the automatic hours adjuster at its worst in each mode, and the two
// homeroom hour summaries recomputed over a semester of about 900 records, as a change of one input makes
// the providers do.
#include "app/core/constants/subject_order.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_log/services/auto_hours_adjuster.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/intl/calendar_days.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace quillory {
namespace {

// 22 weeks of 5 weekdays, with 8 periods per day, make 880 periods.
constexpr int kWeeks = 22;  // 110 weekdays

// Every period of every weekday in a subject without a target; each of the sixteen standard subjects is
// short by more than the semester holds. A year past the public-holiday table: no day is a holiday.
AutoAdjustInput worstCase(AutoAdjustMode mode) {
    // The semester ends monday + 22 × 7 − 3 days later, which is 151 days, landing on the Friday
    // of the 22nd week.
    const QDate monday = intl::mondayOf(QDate(2032, 3, 2));
    AutoAdjustInput input;
    input.mode = mode;
    input.semesterStart = monday;
    input.semesterEnd = monday.addDays(kWeeks * 7 - 3);
    input.adjustStart = input.semesterStart;
    input.adjustEnd = input.semesterEnd;
    // A target of 1000 hours for every standard subject is more than 880 periods can supply, so
    // each of them stays short.
    for (const QString& subject : standardSubjectOrder())
        input.targets.insert(subject, 1000);
    const QStringList untargeted = {"코딩", "독서", "놀이", "생활"};
    // The 40 timetable slots use (weekday + period) % 4 to pick among four subjects that have no
    // target. Every slot can therefore be replaced by a short subject.
    for (int weekday = 1; weekday <= 5; ++weekday)
        for (int period = 1; period <= 8; ++period)
            input.timetable.append(
                TimetableEntry{.weekday = weekday,
                               .period = period,
                               .subject = untargeted[(weekday + period) % untargeted.size()]});
    // A resolver with no events, no holidays and no settings, so every weekday counts as a
    // teaching day.
    input.dayStatusOf = buildDayStatusResolver({}, {}, std::nullopt);
    input.maxPeriods = 8;
    return input;
}

void adjust(benchmark::State& state, AutoAdjustMode mode) {
    const AutoAdjustInput input = worstCase(mode);
    // Before timing, a single run must change all 22 × 5 × 8 = 880 periods. Any other count means
    // the input is not the worst case, and the benchmark is skipped.
    if (AutoHoursAdjuster::adjust(input).changes.size() != kWeeks * 5 * 8) {
        state.SkipWithError("not every period was given a short subject");
        return;
    }
    for (auto _ : state) {
        const AutoAdjustPreview preview = AutoHoursAdjuster::adjust(input);
        benchmark::DoNotOptimize(preview.changes.size());
    }
}

void adjustSpreadWorstCase(benchmark::State& state) {
    adjust(state, AutoAdjustMode::spread);
}
BENCHMARK(adjustSpreadWorstCase)->Unit(benchmark::kMillisecond);

void adjustEndTermWorstCase(benchmark::State& state) {
    adjust(state, AutoAdjustMode::endTerm);
}
BENCHMARK(adjustEndTermWorstCase)->Unit(benchmark::kMillisecond);

// Wraps a value as a loaded async value for the provider overrides.
template <typename T>
state::AsyncValue<T> loaded(T value) {
    return state::AsyncValue<T>::data(std::move(value));
}

// A semester of 22 weeks with every period of every weekday recorded (880 records), events, school
// holidays, a full timetable and targets, as the summaries' inputs.
std::vector<state::Override> semesterOfRecords() {
    // Starts on Monday 2026-03-02 and ends on the Friday 151 days later. The inner loop's weekday
    // test stops weekends from adding any entries.
    const QDate monday(2026, 3, 2);
    const QDate friday = monday.addDays(kWeeks * 7 - 3);
    const QStringList subjects = standardSubjectOrder();
    QList<ClassLogEntry> logs;
    for (QDate day = monday; day <= friday; day = day.addDays(1)) {
        for (int period = 1; period <= 8 && day.dayOfWeek() <= 5; ++period) {
            ClassLogEntry entry;
            entry.date = intl::localMidnight(day);
            entry.period = period;
            // The subject cycles with (day of month + period). Period 4 is always specialist time,
            // and an entry is cleared whenever (day + period) is a multiple of 23.
            entry.subject = subjects[(day.day() + period) % subjects.size()];
            entry.isSpecialistTime = period == 4;
            entry.isCleared = (day.day() + period) % 23 == 0;
            logs.append(entry);
        }
    }
    QList<TimetableEntry> timetable;
    for (int weekday = 1; weekday <= 5; ++weekday)
        for (int period = 1; period <= 8; ++period)
            timetable.append(TimetableEntry{.weekday = weekday,
                                            .period = period,
                                            .subject = subjects[weekday + period],
                                            .isSpecialist = period == 2});
    QList<SchoolEvent> events;
    QList<CustomHoliday> holidays;
    // Twenty weekly events fall on the Wednesday of each of the first 20 weeks, each touching
    // period 3. The first ten also add a holiday on the Friday of every other week, at offsets 4,
    // 18, 32 and so on.
    for (int index = 0; index < 20; ++index) {
        SchoolEvent event;
        event.title = QStringLiteral("행사 %1").arg(index);
        event.date = monday.addDays(index * 7 + 2);
        event.scope = QStringLiteral("periods");
        event.periodDetails = {EventPeriodDetail{.period = 3, .subject = QStringLiteral("체육")}};
        events.append(event);
        if (index < 10)
            holidays.append(
                CustomHoliday{{}, QStringLiteral("휴업 %1").arg(index), monday.addDays(index * 14 + 4), {}});
    }
    SubjectHoursTarget targets;
    SpecialistHoursTarget specialistTargets;
    // Each subject gets a semester 1 target of 68 hours and a specialist target of 34 hours.
    for (const QString& subject : subjects) {
        targets.semester1.insert(subject, 68);
        specialistTargets.semester1.insert(subject, 34);
    }
    SemesterSettings settings;
    settings.semester1Start = intl::localMidnight(monday);
    settings.semester1End = intl::localMidnight(friday);
    // Semester 2 starts 24 days after semester 1 ends. Only semester 1 is current, through the
    // semester and range overrides.
    settings.semester2Start = intl::localMidnight(friday.addDays(24));
    settings.semester2End = intl::localMidnight(QDate(2026, 12, 31));
    return {classLogsForCurrentSemesterProvider.overrideWithValue(loaded(logs)),
            timetableProvider.overrideWithValue(loaded(timetable)),
            schoolEventsForCurrentSemesterProvider.overrideWithValue(loaded(events)),
            allCustomHolidaysProvider.overrideWithValue(loaded(holidays)),
            semesterSettingsProvider.overrideWithValue(loaded(std::optional(settings))),
            subjectHoursProvider.overrideWithValue(loaded(targets)),
            specialistHoursProvider.overrideWithValue(loaded(specialistTargets)),
            currentSemesterProvider.overrideWithValue(1),
            homeroomMaxPeriodsProvider.overrideWithValue(8),
            currentSemesterRangeProvider.overrideWithValue(
                SemesterRange{settings.semester1Start, settings.semester1End})};
}

void bothHomeroomSummaries(benchmark::State& state) {
    // The first reads build both summaries and check the total of 32 rows, 16 subjects in each.
    // Each iteration then invalidates only the two summaries, so their recomputation is timed
    // while the overridden inputs stay cached.
    state::ProviderContainer container(semesterOfRecords());
    if (container.read(subjectHoursSummaryProvider).size() +
            container.read(specialistHoursSummaryProvider).size() !=
        32) {
        state.SkipWithError("the summaries do not list the sixteen subjects each");
        return;
    }
    for (auto _ : state) {
        container.invalidate(subjectHoursSummaryProvider);
        container.invalidate(specialistHoursSummaryProvider);
        benchmark::DoNotOptimize(container.read(subjectHoursSummaryProvider).size() +
                                 container.read(specialistHoursSummaryProvider).size());
    }
}
BENCHMARK(bothHomeroomSummaries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the container posts its disposal checks to the event loop
    benchmark::Initialize(&argc, argv);
    // Command-line arguments the library does not recognise end the program with status 1 before
    // anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
