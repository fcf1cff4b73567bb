/*
 * Drives the automatic class-hours adjustment. AutoHoursAdjustNotifier holds the inputs (semester,
 * mode, date range, locked subjects), the generated preview, and the results of applying or
 * reverting it. Input setters go through changeInput, which marks any existing preview stale.
 * generatePreview snapshots the inputs, waits a bounded time for its providers, runs
 * AutoHoursAdjuster, and drops the result if the inputs changed meanwhile. apply writes the
 * preview's cells through the class-log repository and records the saved ids that revert later
 * sends back; every coroutine checks a copy of alive_ after awaiting, so it stops once the
 * notifier is gone.
 */
#include "app/features/class_log/providers/auto_hours_adjust_providers.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"
#include "app/core/utils/error_text.h"
#include "app/core/utils/state_error.h"
#include "app/core/utils/with_timeout.h"
#include "app/data/models/auto_adjust_apply_exception.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/data/providers/stored_semester_range.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/core/clock.h"
#include "platform/state/first_value.h"

#include <algorithm>
#include <utility>

namespace quillory {

namespace {

using Days = std::pair<QDate, QDate>;

// Class-log ids and repository ranges use each day at 00:00.
QDateTime midnightOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

std::optional<SemesterSettings> loadedSettings(state::Ref& ref) {
    // No value yet and a loaded value without settings both give nullopt.
    return ref.read(semesterSettingsProvider).currentValue().value_or(std::nullopt);
}

std::optional<Days> daysOf(const std::optional<SemesterRange>& range) {
    if (!range)
        return std::nullopt;
    // Only the calendar days of the range are kept.
    return Days{range->start.date(), range->end.date()};
}

std::optional<Days> storedDays(const SemesterSettings& settings, int semester) {
    return daysOf(storedSemesterRange(settings, semester));
}

// In the end-of-term mode today when it lies in the range, else the range's first day.
QDate defaultStart(AutoAdjustMode mode, const Days& days) {
    const QDate today = Clock::current().today();
    // Only the end-of-term mode with today inside the range starts today; any other mode, or a
    // today outside the range, starts on the range's first day.
    if (mode == AutoAdjustMode::endTerm && today >= days.first && today <= days.second)
        return today;
    return days.first;
}

bool overlaps(const SchoolEvent& event, const QDate& first, const QDate& last) {
    // An event without an end date lasts a single day. Both ends are inclusive, so an event ending
    // on `first` counts as overlapping.
    const QDate eventLast = event.endDate.value_or(event.date);
    return eventLast >= first && event.date <= last;
}

// Waits for a provider's value of its current inputs while it is loading, at most `timeout`; never fails:
// what it could not wait for is judged afterwards.
template <typename P>
QCoro::Task<> settle(state::ProviderContainer& container, const P& provider,
                     std::chrono::milliseconds timeout) {
    const auto value = container.read(provider);
    // A value that has already failed or already holds data needs no waiting.
    if (value.hasError() || value.currentValue())
        co_return;
    try {
        // The wait for the first value is bounded by `timeout`; whatever it throws is swallowed
        // below.
        auto wait = withTimeout(state::firstValue(container, provider), timeout, QString());
        co_await wait;
    } catch (...) {
        // A timeout or a failure shows in the value itself.
    }
}

// The value of an input for the current inputs, or the failure that says why it is missing.
template <typename T>
T received(const state::AsyncValue<T>& value, const QString& label) {
    if (value.hasError())
        throw StateError(label + QStringLiteral(" 로드 실패: ") + errorText(value.error()));
    const std::optional<T> current = value.currentValue();
    if (!current)
        throw StateError(label + QStringLiteral(" 데이터를 불러오는 중입니다. 잠시 후 다시 시도하세요."));
    return *current;
}

const QString kSettingsMissing = QStringLiteral("학기 설정이 없어요. 학급구성에서 학기를 먼저 입력해주세요.");
const QString kPreviewFailed = QStringLiteral("미리보기 생성 실패: ");

}  // namespace

// Formats a date as year.month.day with two-digit month and day, the form used in the out-of-range
// message.
QString autoAdjustRangeDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy.MM.dd"));
}

// The inputs a preview is built from, compared by matches after the computation.
struct AutoHoursAdjustNotifier::InputSnapshot {
    std::optional<int> semester;
    AutoAdjustMode mode;
    std::optional<QDate> adjustStart;
    std::optional<QDate> adjustEnd;
    QSet<QString> lockedSubjects;
};

AutoHoursAdjustNotifier::AutoHoursAdjustNotifier(std::chrono::milliseconds loadTimeout)
    : loadTimeout_(loadTimeout) {}

AutoHoursAdjustNotifier::~AutoHoursAdjustNotifier() {
    *alive_ = false;
}

bool AutoHoursAdjustNotifier::matches(const InputSnapshot& snapshot) const {
    const AutoHoursAdjustState& now = state();
    // Compares every input the preview depends on; the preview, the error and the busy flags are
    // left out.
    return now.semester == snapshot.semester && now.mode == snapshot.mode &&
           now.adjustStart == snapshot.adjustStart && now.adjustEnd == snapshot.adjustEnd &&
           now.lockedSubjects == snapshot.lockedSubjects;
}

void AutoHoursAdjustNotifier::changeInput(const std::function<void(AutoHoursAdjustState&)>& change) {
    AutoHoursAdjustState next = state();
    change(next);
    // A preview still shown is marked stale; without a preview, stale stays false.
    next.stale = next.preview.has_value();
    setState(std::move(next));
}

void AutoHoursAdjustNotifier::initFromContext() {
    const AutoHoursAdjustState& now = state();
    // Inputs that are already set are kept, so calling this again does not overwrite the user's
    // choices.
    if (now.semester && now.adjustStart && now.adjustEnd)
        return;
    const int semester = ref().read(currentSemesterProvider);
    std::optional<Days> days = daysOf(ref().read(currentSemesterRangeProvider));
    // Without a current semester range, the stored dates of semester 1 are used when the settings
    // are loaded.
    if (!days) {
        if (const auto settings = loadedSettings(ref()))
            days = storedDays(*settings, 1);
    }
    AutoHoursAdjustState next = now;
    next.semester = semester;
    // Without any dates only the semester is set, and the range stays empty.
    if (days) {
        next.adjustStart = defaultStart(now.mode, *days);
        next.adjustEnd = days->second;
    }
    setState(std::move(next));
}

void AutoHoursAdjustNotifier::setSemester(int semester) {
    // Choosing the same semester again keeps the locks and the preview.
    if (state().semester == semester)
        return;
    AutoHoursAdjustState next = state();
    // While the settings are not loaded, the previous dates stay.
    if (const auto settings = loadedSettings(ref())) {
        // A semester without stored dates offers none rather than the other semester's.
        const std::optional<Days> days = storedDays(*settings, semester);
        next.adjustStart = days ? std::optional(defaultStart(next.mode, *days)) : std::nullopt;
        next.adjustEnd = days ? std::optional(days->second) : std::nullopt;
    }
    next.semester = semester;
    // Locks and the preview belong to the old semester, so they are dropped rather than marked
    // stale.
    next.lockedSubjects.clear();
    next.preview.reset();
    next.stale = false;
    setState(std::move(next));
}

void AutoHoursAdjustNotifier::setMode(AutoAdjustMode mode) {
    if (state().mode == mode)
        return;
    // The dates are reset to the stored semester range for the new mode, so switching to
    // end-of-term moves the start to today when today lies inside. Without stored dates the old
    // dates stay.
    const auto settings = loadedSettings(ref());
    const std::optional<int> semester = state().semester;
    changeInput([&](AutoHoursAdjustState& next) {
        if (settings && semester) {
            if (const std::optional<Days> days = storedDays(*settings, *semester)) {
                next.adjustStart = defaultStart(mode, *days);
                next.adjustEnd = days->second;
            }
        }
        next.mode = mode;
    });
}

void AutoHoursAdjustNotifier::setAdjustStart(QDate start) {
    // The start is ignored in spread mode, and an unchanged date returns early so it does not mark
    // the preview stale.
    if (state().mode == AutoAdjustMode::spread || state().adjustStart == start)
        return;
    changeInput([&](AutoHoursAdjustState& next) { next.adjustStart = start; });
}

void AutoHoursAdjustNotifier::toggleLockedSubject(const QString& subject) {
    changeInput([&](AutoHoursAdjustState& next) {
        // remove returns false when the subject was not locked, so one call toggles the lock.
        if (!next.lockedSubjects.remove(subject))
            next.lockedSubjects.insert(subject);
    });
}

QCoro::Task<> AutoHoursAdjustNotifier::generatePreview() {
    const AutoHoursAdjustState start = state();
    if (start.busy())
        co_return;
    if (!start.semester || !start.adjustStart || !start.adjustEnd) {
        AutoHoursAdjustState next = start;
        const auto settings = loadedSettings(ref());
        // The settings message is chosen when a semester is set but its dates are missing or the
        // settings are not loaded; otherwise the semester or the dates have not been picked.
        const bool noDates = start.semester && (!settings || !storedDays(*settings, *start.semester));
        next.error =
            noDates ? kPreviewFailed + kSettingsMissing : QStringLiteral("학기·기간을 먼저 선택하세요.");
        setState(std::move(next));
        co_return;
    }
    if (*start.adjustEnd < *start.adjustStart) {
        AutoHoursAdjustState next = start;
        next.error = QStringLiteral("종료일이 시작일보다 빠를 수 없어요.");
        setState(std::move(next));
        co_return;
    }
    // Captured before any await so the result can be checked against the inputs it was built from.
    const InputSnapshot snapshot{start.semester, start.mode, start.adjustStart, start.adjustEnd,
                                 start.lockedSubjects};
    {
        AutoHoursAdjustState next = start;
        next.generating = true;
        // The old error and results are cleared as the run starts; the previous preview stays
        // until the run ends.
        next.error.reset();
        next.applyResult.reset();
        next.revertedCount.reset();
        setState(std::move(next));
    }
    // This copy of the flag outlives the notifier, so it can still be read after an await when
    // `this` is gone.
    const std::shared_ptr<const bool> alive = alive_;
    std::optional<AutoAdjustPreview> preview;
    QString failure;
    try {
        auto computing = computePreview(alive);
        preview = co_await computing;
    } catch (...) {
        failure = kPreviewFailed + errorText(std::current_exception());
    }
    if (!*alive)
        co_return;
    // Starts from the current state, not from `start`, so input changes made during the run are
    // kept.
    AutoHoursAdjustState next = state();
    next.generating = false;
    if (!preview) {
        next.error = failure;
    } else if (!matches(snapshot)) {
        next.stale = true;
        next.preview.reset();
        next.error = QStringLiteral("설정이 변경되었습니다. 미리보기를 다시 생성하세요.");
    } else {
        next.preview = std::move(preview);
        next.stale = false;
    }
    setState(std::move(next));
}

QCoro::Task<AutoAdjustPreview> AutoHoursAdjustNotifier::computePreview(std::shared_ptr<const bool> alive) {
    const AutoHoursAdjustState input = state();
    const int semester = *input.semester;
    state::ProviderContainer& container = ref().container();
    const auto& timetableProvider = timetableForSemesterProvider(semester);

    // QCoro tasks start running when created, so all five waits overlap and the whole wait takes
    // about one timeout rather than five.
    auto targetsWait = settle(container, subjectHoursProvider, loadTimeout_);
    auto eventsWait = settle(container, allSchoolEventsProvider, loadTimeout_);
    auto holidaysWait = settle(container, allCustomHolidaysProvider, loadTimeout_);
    auto timetableWait = settle(container, timetableProvider, loadTimeout_);
    auto classInfoWait = settle(container, classInfoProvider, loadTimeout_);
    co_await targetsWait;
    co_await eventsWait;
    co_await holidaysWait;
    co_await timetableWait;
    co_await classInfoWait;
    // The notifier is gone; this exception only ends the task.
    if (!*alive)
        throw StateError(QString());  // nobody reads it

    const SubjectHoursTarget targets =
        received(ref().read(subjectHoursProvider), QStringLiteral("과목 기준시수"));
    const QList<SchoolEvent> events =
        received(ref().read(allSchoolEventsProvider), QStringLiteral("행사 목록"));
    const QList<CustomHoliday> holidays =
        received(ref().read(allCustomHolidaysProvider), QStringLiteral("공휴일 목록"));
    const QList<TimetableEntry> timetable = received(ref().read(timetableProvider), QStringLiteral("시간표"));
    // The class info's value is not kept; the call only fails the preview when that input failed
    // or is still loading.
    received(ref().read(classInfoProvider), QStringLiteral("학급 정보"));

    const auto settings = loadedSettings(ref());
    // The semester's dates are read from the loaded settings at run time; missing dates fail with
    // the settings message.
    const std::optional<Days> days = settings ? storedDays(*settings, semester) : std::nullopt;
    if (!days)
        throw StateError(kSettingsMissing);
    // The chosen range is clamped to the semester. A semester of days 1 to 100 with a choice of
    // days -5 to 40 gives days 1 to 40, and a choice wholly outside the semester leaves last
    // before first.
    const QDate first = std::max(*input.adjustStart, days->first);
    const QDate last = std::min(*input.adjustEnd, days->second);
    if (last < first) {
        throw StateError(
            QStringLiteral("선택한 기간이 %1학기 범위(%2 ~ %3) 밖이에요. 학기 안의 날짜를 선택해주세요.")
                .arg(semester)
                .arg(autoAdjustRangeDate(days->first), autoAdjustRangeDate(days->second)));
    }

    const int maxPeriods = ref().read(homeroomMaxPeriodsProvider);
    const std::shared_ptr<ClassLogRepository> repository = ref().read(classLogRepositoryProvider);
    // Logs are read, and events kept below, for the whole semester, not just the clamped range.
    auto reading = repository->getForRange(midnightOf(days->first), midnightOf(days->second));
    QList<ClassLogEntry> logs = co_await reading;
    if (!*alive)
        throw StateError(QString());

    AutoAdjustInput adjust;
    adjust.mode = input.mode;
    adjust.lockedSubjects = input.lockedSubjects;
    adjust.adjustStart = first;
    adjust.adjustEnd = last;
    adjust.semesterStart = days->first;
    adjust.semesterEnd = days->second;
    // Any semester other than 2 uses the semester-1 targets.
    adjust.targets = semester == 2 ? targets.semester2 : targets.semester1;
    adjust.logs = std::move(logs);
    adjust.timetable = timetable;
    for (const SchoolEvent& event : events) {
        if (overlaps(event, days->first, days->second))
            adjust.events.append(event);
    }
    adjust.dayStatusOf = buildDayStatusResolver(holidays, events, settings);
    // Fixed limits handed to the adjuster, next to the homeroom's period count.
    adjust.maxRounds = 200;
    adjust.maxPerDay = 3;
    adjust.maxPeriods = maxPeriods;
    co_return AutoHoursAdjuster::adjust(adjust);
}

QCoro::Task<> AutoHoursAdjustNotifier::apply() {
    const AutoHoursAdjustState start = state();
    // There is nothing to write without changes, and nothing starts while a write or a revert is
    // running.
    if (!start.preview || start.preview->changes.isEmpty() || start.applying || start.reverting)
        co_return;
    {
        AutoHoursAdjustState next = start;
        next.applying = true;
        next.error.reset();
        next.revertedCount.reset();
        setState(std::move(next));
    }
    QMap<QString, QString> planned;
    QList<AutoAdjustChange> changes;
    for (const AutoAdjustCellChange& change : start.preview->changes) {
        // `planned` maps each cell's class-log id to its new subject, so saved ids can be matched
        // to what was written.
        planned.insert(ClassLogEntry::buildId(midnightOf(change.date), change.period), change.toSubject);
        changes.append(AutoAdjustChange{midnightOf(change.date), change.period, change.toSubject});
    }
    // Adds only planned ids, each with its planned subject; ids already present from an earlier
    // apply stay.
    const auto withApplied = [&planned](QMap<QString, QString> applied, const QStringList& savedIds) {
        for (const QString& id : savedIds) {
            if (planned.contains(id))
                applied.insert(id, planned.value(id));
        }
        return applied;
    };

    const std::shared_ptr<const bool> alive = alive_;
    const std::shared_ptr<ClassLogRepository> repository = ref().read(classLogRepositoryProvider);
    std::optional<AutoAdjustApplyResult> result;
    // An interrupted write still reports the ids it saved before it stopped.
    std::optional<AutoAdjustApplyException> interrupted;
    QString failure;
    try {
        auto writing = repository->applyAutoAdjust(changes);
        result = co_await writing;
    } catch (const AutoAdjustApplyException& error) {
        interrupted = error;
    } catch (...) {
        failure = QStringLiteral("적용 실패: ") + errorText(std::current_exception());
    }
    if (!*alive)
        co_return;
    AutoHoursAdjustState next = state();
    next.applying = false;
    if (result) {
        next.applyResult = AutoAdjustAppliedCounts{result->saved, result->skipped};
        // Saved ids add to those of earlier applies, so one revert undoes all of them.
        next.appliedIds = withApplied(next.appliedIds, result->savedIds);
    } else if (interrupted) {
        next.appliedIds = withApplied(next.appliedIds, interrupted->savedIds());
        next.applyInterrupted = true;
        // Each batch is all or nothing and a failed one stops the rest: nothing more arrives later.
        next.error = interrupted->saved() == 0
                         ? QStringLiteral("적용 실패: ") + errorText(interrupted->cause())
                         : QStringLiteral(
                               "%1건까지 저장한 뒤 중단됐어요. 나머지 칸은 저장되지 않았어요. "
                               "[되돌리기]로 되돌리거나 미리보기를 다시 만들어 적용해 주세요.")
                               .arg(interrupted->saved());
    } else {
        next.error = failure;
    }
    setState(std::move(next));
}

QCoro::Task<> AutoHoursAdjustNotifier::revert() {
    const AutoHoursAdjustState start = state();
    // There is nothing to revert without applied ids, and nothing starts while a write or a revert
    // is running.
    if (start.appliedIds.isEmpty() || start.reverting || start.applying)
        co_return;
    {
        AutoHoursAdjustState next = start;
        next.reverting = true;
        next.error.reset();
        setState(std::move(next));
    }
    const std::shared_ptr<const bool> alive = alive_;
    const std::shared_ptr<ClassLogRepository> repository = ref().read(classLogRepositoryProvider);
    std::optional<AutoAdjustRevertResult> result;
    QString failure;
    try {
        auto reverting = repository->revertAutoAdjust(start.appliedIds);
        result = co_await reverting;
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!*alive)
        co_return;
    AutoHoursAdjustState next = state();
    next.reverting = false;
    if (result) {
        // After a successful revert nothing applied remains, and a preview still shown is marked
        // stale.
        next.appliedIds.clear();
        next.applyInterrupted = false;
        next.applyResult.reset();
        next.revertedCount = result->deleted;
        next.revertKept = result->kept;
        next.stale = next.preview.has_value();
    } else {
        // The applied ids are kept, so the same revert can be pressed again.
        next.error =
            QStringLiteral("되돌리기 실패: %1 (인터넷 연결을 확인한 뒤 다시 눌러 주세요)").arg(failure);
    }
    setState(std::move(next));
}

const state::NotifierProvider<AutoHoursAdjustNotifier> autoHoursAdjustNotifierProvider =
    state::NotifierProvider<AutoHoursAdjustNotifier>::autoDispose();

QStringList computeAutoAdjustCandidateSubjects(state::Ref& ref) {
    // The semester chosen in the notifier wins; until one is chosen, the current semester is used.
    const std::optional<int> chosen = ref.watch(autoHoursAdjustNotifierProvider).semester;
    const int semester = chosen.value_or(ref.watch(currentSemesterProvider));
    // Inputs that are still loading or have failed count as empty, so the list shrinks rather than
    // fails.
    const SubjectHoursTarget targets =
        ref.watch(subjectHoursProvider).currentValue().value_or(SubjectHoursTarget());
    const QList<TimetableEntry> timetable =
        ref.watch(timetableForSemesterProvider(semester)).currentValue().value_or(QList<TimetableEntry>());
    const int maxPeriods = ref.watch(homeroomMaxPeriodsProvider);

    QStringList collected;
    const auto collect = [&collected](const QString& subject) {
        // Empty names, the two catalog subjects and repeats are skipped; a subject keeps the place
        // of its first appearance.
        if (subject.isEmpty() || subject == SubjectCatalog::kService ||
            subject == SubjectCatalog::kCreativeActivities || collected.contains(subject)) {
            return;
        }
        collected.append(subject);
    };
    const SubjectHours& hours = semester == 2 ? targets.semester2 : targets.semester1;
    for (auto it = hours.cbegin(); it != hours.cend(); ++it) {
        // Only subjects with a positive target are collected; a target of 0 is skipped.
        if (it.value() > 0)
            collect(it.key());
    }
    for (const TimetableEntry& cell : timetable) {
        // Timetable cells beyond the homeroom's period count are left out.
        if (cell.period <= maxPeriods)
            collect(cell.subject);
    }
    // stable_sort keeps the collecting order (targets first, then timetable) among subjects the
    // ordering treats as equal.
    std::stable_sort(collected.begin(), collected.end(), standardSubjectLess);
    return collected;
}

const state::Provider<QStringList> autoHoursAdjustCandidateSubjectsProvider =
    state::Provider<QStringList>::autoDispose(&computeAutoAdjustCandidateSubjects);

}  // namespace quillory
