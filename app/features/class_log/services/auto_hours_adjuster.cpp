/*
 * Proposes which subject should fill each unrecorded timetable period in an adjust range, so that
 * subjects below their semester targets gain hours without pushing any managed subject below its
 * own target. adjust memoizes the day-status resolver, collects the eligible cells and tallies
 * each subject's current semester hours. A Run then maps subject names to small ids, counts
 * periods per subject per day, derives shortfall and excess for the managed subjects, and assigns
 * cells in spread or end-of-term mode. The assignments become dated changes, per-subject stats
 * with added and removed counts, and warnings.
 */
#include "app/features/class_log/services/auto_hours_adjuster.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"
#include "app/core/utils/local_days.h"
#include "app/features/class_log/utils/class_log_days.h"
#include "app/features/class_log/utils/subject_hours_tally.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace quillory {

namespace {

// The resolver asked at most once per day in one run.
DayStatusResolver onceADay(const DayStatusResolver& resolve) {
    // The cache sits behind a shared_ptr, so every copy of the returned lambda shares one map
    // keyed by Julian day instead of each copy starting empty.
    auto known = std::make_shared<QHash<qint64, DayStatusInfo>>();
    return [resolve, known](const QDate& day) {
        auto found = known->constFind(day.toJulianDay());
        if (found == known->constEnd())
            found = known->insert(day.toJulianDay(), resolve(day));
        return *found;
    };
}

// Calls visit(day) for the weekdays from first to last that are neither holidays, vacation nor event days.
template <typename Visit>
void forEachAdjustableDay(const QDate& first, const QDate& last, const DayStatusResolver& dayStatusOf,
                          Visit visit) {
    forEachTeachingDay(first, last, dayStatusOf, [&](const QDate& day, const DayStatusInfo& status) {
        // Only the event status is filtered here; every other day left out comes from
        // forEachTeachingDay.
        if (status.status != DayStatus::event)
            visit(day);
    });
}

// Collects the day-slot key of every log, cleared ones included, so buildEligibleCells skips any
// period that already has a record; logs for which daySlot gives no slot are ignored.
QSet<qint64> recordedSlots(const QList<ClassLogEntry>& logs) {
    QSet<qint64> recorded;
    for (const ClassLogEntry& log : logs) {
        if (const std::optional<qint64> slot = daySlot(localDay(log.date), log.period))
            recorded.insert(*slot);
    }
    return recorded;
}

// Subject names as small numbers, with their rank.
class SubjectIds {
public:
    // Ids are handed out from 0 in first-seen order, so an id is also the index into names_ and
    // ranks_; a repeated name gets its old id back. Example: "A", "B", "A" give 0, 1, 0.
    int idOf(const QString& name) {
        const auto found = ids_.constFind(name);
        if (found != ids_.constEnd())
            return *found;
        ids_.insert(name, int(names_.size()));
        names_.append(name);
        ranks_.push_back(standardSubjectRank(name));
        return int(names_.size()) - 1;
    }
    // Unlike idOf it never adds a name, so a subject never seen in this run yields nullopt.
    std::optional<int> find(const QString& name) const {
        const auto found = ids_.constFind(name);
        return found == ids_.constEnd() ? std::nullopt : std::optional(*found);
    }
    const QString& name(int id) const { return names_[id]; }
    int rank(int id) const { return ranks_[size_t(id)]; }
    int size() const { return int(names_.size()); }

private:
    QHash<QString, int> ids_;
    QStringList names_;
    std::vector<int> ranks_;
};

// Periods per subject on each day of the adjust range.
class DayCounts {
public:
    // One inner vector per day index; each starts empty and grows only when a subject on that day
    // is added.
    explicit DayCounts(qint64 days) : counts_(size_t(days)) {}

    int count(qint64 dayIndex, int subject) const {
        const std::vector<int>& day = counts_[size_t(dayIndex)];
        // An id beyond the day's vector counts as 0, so subjects interned after a day was counted
        // need no resizing before a read.
        return size_t(subject) < day.size() ? day[size_t(subject)] : 0;
    }
    void add(qint64 dayIndex, int subject, int delta) {
        std::vector<int>& day = counts_[size_t(dayIndex)];
        // Grows with zeros up to the id. Delta may be negative, because assign takes one period
        // away from the cell's old subject.
        if (size_t(subject) >= day.size())
            day.resize(size_t(subject) + 1, 0);
        day[size_t(subject)] += delta;
    }

private:
    std::vector<std::vector<int>> counts_;
};

// One eligible period inside a Run: subject is the timetable's subject id, assigned the id
// proposed for it.
struct Cell {
    qint64 day = 0;  // index from the adjust range's first day
    int period = 1;
    int subject = 0;
    int assigned = -1;  // the proposed subject, -1 for none
};

// One run's working state (managed subjects, shortfalls and excesses, periods per day, the cells and what
// they are given) on subject ids and day indexes.
class Run {
public:
    // The order matters. Targets are interned first, so managed subjects get the lowest ids;
    // countDays and the eligible cells then intern any other subjects; manage runs last, so its
    // per-id vectors cover every id. days_ is clamped to 0 when the end precedes the start, so
    // dayCounts_ always holds at least one day.
    Run(const AutoAdjustInput& input, const DayStatusResolver& dayStatusOf,
        const QList<AutoAdjustEligibleCell>& eligible, const QHash<QString, int>& currentHours)
        : input_(input),
          first_(input.adjustStart),
          days_(std::max<qint64>(0, input.adjustStart.daysTo(input.adjustEnd))),
          dayCounts_(days_ + 1) {
        const std::vector<std::pair<int, int>> targets = internTargets();
        countDays(dayStatusOf);
        cells_.reserve(size_t(eligible.size()));
        for (const AutoAdjustEligibleCell& cell : eligible)
            cells_.push_back({first_.daysTo(cell.date), cell.period, subjects_.idOf(cell.subject)});
        manage(targets, currentHours);
    }

    void place() {
        // With no cells, or no managed subject short, every cell stays unassigned.
        if (cells_.empty() || !anyShort())
            return;
        // Any mode other than spread goes to fillFromTheEnd.
        if (input_.mode == AutoAdjustMode::spread)
            spread();
        else
            fillFromTheEnd();
    }

    const std::vector<Cell>& cells() const { return cells_; }
    const SubjectIds& subjects() const { return subjects_; }
    bool isManaged(const QString& subject) const {
        const std::optional<int> id = subjects_.find(subject);
        // A subject never interned in this run, or interned without qualifying as a target,
        // reports false.
        return id && managedFlags_[size_t(*id)];
    }
    bool hadShortSubject() const {
        // Judged on the starting shortfalls, so it stays true even after placement has filled
        // every one.
        return std::any_of(initialShortfall_.cbegin(), initialShortfall_.cend(), [](int s) { return s > 0; });
    }

private:
    // The subjects that take part in the balancing: a positive target, a name, not "봉사", "창체" or locked;
    // as (subject id, target) in the targets' order.
    std::vector<std::pair<int, int>> internTargets() {
        std::vector<std::pair<int, int>> targets;
        // The targets are walked in key order, which fixes the order of managed_ and so the final
        // tie order in spread and shortestFor.
        for (auto target = input_.targets.cbegin(); target != input_.targets.cend(); ++target) {
            const QString& name = target.key();
            if (target.value() > 0 && !name.isEmpty() && name != SubjectCatalog::kService &&
                name != SubjectCatalog::kCreativeActivities && !input_.lockedSubjects.contains(name)) {
                targets.emplace_back(subjects_.idOf(name), target.value());
            }
        }
        return targets;
    }

    // Each managed subject's shortfall and excess against its current hours.
    void manage(const std::vector<std::pair<int, int>>& targets, const QHash<QString, int>& currentHours) {
        const size_t count = size_t(subjects_.size());
        managedFlags_.assign(count, false);
        shortfall_.assign(count, 0);
        excess_.assign(count, 0);
        for (const auto& [id, target] : targets) {
            managed_.push_back(id);
            managedFlags_[size_t(id)] = true;
            // A subject absent from currentHours counts as 0. Example: target 34 and current 30
            // give shortfall 4, excess 0; current 36 gives shortfall 0, excess 2.
            const int current = currentHours.value(subjects_.name(id));
            shortfall_[size_t(id)] = std::max(0, target - current);
            excess_[size_t(id)] = std::max(0, current - target);
        }
        // Kept unchanged, to space spread's positions and to tell afterwards whether any subject
        // started short.
        initialShortfall_ = shortfall_;
    }

    // The periods of each subject on each adjustable day now: a record's subject (a cleared one counts
    // nothing), else the timetable's; every subject counts here, locked ones too.
    void countDays(const DayStatusResolver& dayStatusOf) {
        // QHash::insert replaces, so when two logs share a slot, the later one in the list wins.
        QHash<qint64, const ClassLogEntry*> logBySlot;
        for (const ClassLogEntry& log : input_.logs) {
            if (const std::optional<qint64> slot = daySlot(localDay(log.date), log.period))
                logBySlot.insert(*slot, &log);
        }
        const WeekTimetable<TimetableEntry> week(input_.timetable, input_.maxPeriods);
        forEachAdjustableDay(input_.adjustStart, input_.adjustEnd, dayStatusOf, [&](const QDate& day) {
            const qint64 dayIndex = first_.daysTo(day);
            for (int period = 1; period <= std::min(input_.maxPeriods, kDayPeriods); ++period) {
                QString subject;
                // A record takes precedence over the timetable; a cleared record leaves subject
                // empty, so that period adds to no subject.
                if (const ClassLogEntry* log = logBySlot.value(*daySlot(day, period), nullptr)) {
                    if (!log->isCleared)
                        subject = log->subject;
                } else if (const TimetableEntry* cell = week.at(day.dayOfWeek(), period)) {
                    subject = cell->subject;
                }
                // Locked and specialist subjects are counted too, so the maxPerDay checks see
                // every period already on the day.
                if (!subject.isEmpty())
                    dayCounts_.add(dayIndex, subjects_.idOf(subject), 1);
            }
        });
    }

    int shortfallOf(int id) const { return shortfall_[size_t(id)]; }
    int excessOf(int id) const { return excess_[size_t(id)]; }
    bool anyShort() const {
        return std::any_of(shortfall_.cbegin(), shortfall_.cend(), [](int s) { return s > 0; });
    }
    // A cell may give up its subject when that subject takes no part in the balancing or is above its target.
    bool mayGiveUp(const Cell& cell) const {
        // Managed subjects give up periods only while they are above target, since each assign
        // lowers their excess by one.
        return !managedFlags_[size_t(cell.subject)] || excessOf(cell.subject) > 0;
    }

    // Moves one period: the new subject's shortfall drops, the old subject's excess drops if it is
    // managed, and the day counts shift by one each way. Callers check mayGiveUp and a positive
    // shortfall first, so neither value goes negative.
    void assign(Cell& cell, int subject) {
        cell.assigned = subject;
        --shortfall_[size_t(subject)];
        if (managedFlags_[size_t(cell.subject)])
            --excess_[size_t(cell.subject)];
        dayCounts_.add(cell.day, subject, 1);
        dayCounts_.add(cell.day, cell.subject, -1);
    }

    // The spread mode: each short subject's hours near its evenly spaced ideal days, one cell per subject
    // and pass.
    void spread() {
        // Each round gives every still-short subject at most one cell; rounds end at maxRounds,
        // after a round that places nothing, or once nothing is short.
        for (int round = 0; round < input_.maxRounds; ++round) {
            std::vector<int> order;
            for (const int id : managed_) {
                if (shortfallOf(id) > 0)
                    order.push_back(id);
            }
            // The largest remaining shortfall goes first; ties go to the lower standard rank, and
            // stable_sort keeps managed_ order after that.
            std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
                if (shortfallOf(a) != shortfallOf(b))
                    return shortfallOf(a) > shortfallOf(b);
                return subjects_.rank(a) < subjects_.rank(b);
            });
            int placed = 0;
            for (const int subject : order) {
                const int remaining = shortfallOf(subject);
                if (remaining <= 0)
                    continue;
                const int initial = initialShortfall_[size_t(subject)];
                // The k-th placement (k = initial − remaining) aims at the middle of the k-th of
                // initial equal slices of the range. Example: initial 4 over 20 days (days_ 19)
                // gives 2.5, 7.5, 12.5, 17.5, that is days 2, 7, 12 and 17. remaining is positive
                // and never exceeds initial, so initial is never 0 here.
                const double position = ((initial - remaining) + 0.5) / initial * double(days_ + 1);
                const qint64 ideal = std::clamp<qint64>(qint64(std::floor(position)), 0, days_);
                if (Cell* cell = nearestCandidate(subject, ideal)) {
                    assign(*cell, subject);
                    ++placed;
                }
            }
            // A round that places nothing would repeat unchanged, because counts and shortfalls
            // only move on an assign.
            if (placed == 0 || !anyShort())
                break;
        }
    }

    // Skips cells already assigned, cells already holding the subject, cells whose subject may not
    // give up, and days where the subject already reaches maxPerDay. Among the rest the nearest
    // day to ideal wins, then the cell whose subject has the larger excess; nullptr when none
    // qualify.
    Cell* nearestCandidate(int subject, qint64 ideal) {
        Cell* best = nullptr;
        qint64 bestDistance = 0;
        int bestExcess = 0;
        for (Cell& cell : cells_) {
            if (cell.assigned >= 0 || cell.subject == subject || !mayGiveUp(cell) ||
                dayCounts_.count(cell.day, subject) >= input_.maxPerDay) {
                continue;
            }
            const qint64 distance = std::abs(cell.day - ideal);
            const int excess = excessOf(cell.subject);
            // Cells run by date, then period: the first of equal cells is the earlier one.
            if (!best || distance < bestDistance || (distance == bestDistance && excess > bestExcess)) {
                best = &cell;
                bestDistance = distance;
                bestExcess = excess;
            }
        }
        return best;
    }

    // The end-of-term mode: from the range's last day backwards, each cell to the shortest subject.
    void fillFromTheEnd() {
        // Cells come from buildEligibleCells by date and then period; the stable sort puts the
        // last day first and keeps periods ascending within each day.
        std::vector<Cell*> order;
        for (Cell& cell : cells_)
            order.push_back(&cell);
        std::stable_sort(order.begin(), order.end(),
                         [](const Cell* a, const Cell* b) { return a->day > b->day; });
        for (int round = 0; round < input_.maxRounds; ++round) {
            int placed = 0;
            for (Cell* cell : order) {
                if (cell->assigned >= 0 || !mayGiveUp(*cell))
                    continue;
                // A cell with no fitting subject stays open; a later round sees counts changed by
                // other assigns and may still fill it.
                if (const std::optional<int> subject = shortestFor(*cell)) {
                    assign(*cell, *subject);
                    ++placed;
                }
            }
            if (placed == 0 || !anyShort())
                break;
        }
    }

    // Picks the managed subject with the largest remaining shortfall, skipping the cell's own
    // subject and any subject already at maxPerDay on that day; ties go to the lower rank, then to
    // the earlier one in managed_. Yields nullopt when nothing fits.
    std::optional<int> shortestFor(const Cell& cell) const {
        std::optional<int> best;
        for (const int id : managed_) {
            if (shortfallOf(id) <= 0 || id == cell.subject ||
                dayCounts_.count(cell.day, id) >= input_.maxPerDay)
                continue;
            if (!best || shortfallOf(id) > shortfallOf(*best) ||
                (shortfallOf(id) == shortfallOf(*best) && subjects_.rank(id) < subjects_.rank(*best))) {
                best = id;
            }
        }
        return best;
    }

    // Held by reference, so a Run must not outlive the input it was built from.
    const AutoAdjustInput& input_;
    const QDate first_;
    // Index of the range's last day; the range spans days_ + 1 days.
    const qint64 days_;
    SubjectIds subjects_;
    std::vector<int> managed_;        // subject ids in the targets' order
    std::vector<bool> managedFlags_;  // by subject id
    std::vector<int> shortfall_;      // by subject id; 0 when not short
    std::vector<int> excess_;         // by subject id; 0 when not above the target
    std::vector<int> initialShortfall_;
    DayCounts dayCounts_;
    std::vector<Cell> cells_;
};

// Lists each managed subject that is still short, with its shortfall; an empty string when none is
// short, which adjust uses to skip the warning.
QString shortfallWarning(const QList<AutoAdjustSubjectStat>& stats) {
    QStringList shortOnes;
    for (const AutoAdjustSubjectStat& stat : stats) {
        if (stat.managed && stat.remainingShortfall() > 0)
            shortOnes.append(QStringLiteral("%1 %2시간").arg(stat.subject).arg(stat.remainingShortfall()));
    }
    if (shortOnes.isEmpty())
        return {};
    return QStringLiteral("기준시수를 다 채우지 못했어요. (%1 부족)")
        .arg(shortOnes.join(QStringLiteral(", ")));
}

}  // namespace

int AutoAdjustSubjectStat::remainingShortfall() const {
    // Example: target 34, current 30, added 3, removed 0 leaves 1.
    return std::max(0, target - (current + added - removed));
}

// Days are visited in order and periods in ascending order, so the cells come by date and then
// period, which nearestCandidate's tie rule and the order of the preview's changes depend on.
QList<AutoAdjustEligibleCell> buildEligibleCells(const QDate& start, const QDate& end,
                                                 const QList<ClassLogEntry>& logs,
                                                 const DayStatusResolver& dayStatusOf,
                                                 const QSet<QString>& lockedSubjects, int maxPeriods,
                                                 const QList<TimetableEntry>& timetable) {
    const QSet<qint64> recorded = recordedSlots(logs);
    const WeekTimetable<TimetableEntry> week(timetable, maxPeriods);
    QList<AutoAdjustEligibleCell> cells;
    forEachAdjustableDay(start, end, dayStatusOf, [&](const QDate& day) {
        for (int period = 1; period <= std::min(maxPeriods, kDayPeriods); ++period) {
            // Any record, cleared or not, keeps its period out.
            if (recorded.contains(*daySlot(day, period)))
                continue;
            const TimetableEntry* cell = week.at(day.dayOfWeek(), period);
            // A specialist teacher's period is not the homeroom teacher's to give away.
            if (!cell || cell->isSpecialist || cell->subject.isEmpty() ||
                cell->subject == SubjectCatalog::kService ||
                cell->subject == SubjectCatalog::kCreativeActivities ||
                lockedSubjects.contains(cell->subject)) {
                continue;
            }
            cells.append({day, period, cell->subject});
        }
    });
    return cells;
}

AutoAdjustPreview AutoHoursAdjuster::adjust(const AutoAdjustInput& input) {
    // Wrapped once, so building the cells, aggregating the hours and the Run's day counting share
    // one cache.
    const DayStatusResolver dayStatusOf = onceADay(input.dayStatusOf);
    const QList<AutoAdjustEligibleCell> eligible =
        buildEligibleCells(input.adjustStart, input.adjustEnd, input.logs, dayStatusOf, input.lockedSubjects,
                           input.maxPeriods, input.timetable);
    QHash<QString, int> currentHours;
    QStringList counted;
    for (const SubjectHoursSummary& row :
         aggregateSubjectHours(dayStatusOf, input.logs, input.maxPeriods, input.semesterStart,
                               input.semesterEnd, input.targets.keys(), input.targets, input.timetable)) {
        // Current hours add regular and specialist periods, counted over the semester rather than
        // the adjust range.
        currentHours.insert(row.subject, row.regularCount + row.specialistCount);
        counted.append(row.subject);
    }

    Run run(input, dayStatusOf, eligible, currentHours);
    run.place();

    AutoAdjustPreview preview;
    QHash<QString, int> added;
    QHash<QString, int> removed;
    // Cells keep the eligible order, so changes come out by date and then period.
    for (const Cell& cell : run.cells()) {
        if (cell.assigned < 0)
            continue;
        const QString& from = run.subjects().name(cell.subject);
        const QString& to = run.subjects().name(cell.assigned);
        // cell.day is an offset from adjustStart, so adding it back recovers the date.
        preview.changes.append({input.adjustStart.addDays(cell.day), cell.period, from, to});
        ++added[to];
        ++removed[from];
    }

    // Every target plus every counted subject, once each, without the service subject, sorted by
    // standardSubjectLess.
    QStringList statSubjects = input.targets.keys() + counted;
    statSubjects.removeDuplicates();
    statSubjects.removeAll(SubjectCatalog::kService);
    std::sort(statSubjects.begin(), statSubjects.end(), standardSubjectLess);
    for (const QString& subject : statSubjects) {
        preview.stats.append({subject, input.targets.value(subject), currentHours.value(subject),
                              added.value(subject), removed.value(subject), run.isManaged(subject)});
    }

    if (eligible.isEmpty())
        preview.warnings.append(QStringLiteral("조절 가능한 빈 칸이 없어요. 기간/제외 설정을 확인하세요."));
    if (const QString warning = shortfallWarning(preview.stats); !warning.isEmpty())
        preview.warnings.append(warning);
    // Shown only when cells existed and no subject started short; if some subject was short and
    // nothing was placed, the shortfall warning covers it instead.
    if (preview.changes.isEmpty() && !eligible.isEmpty() && !run.hadShortSubject())
        preview.warnings.append(QStringLiteral("이미 모든 대상 과목이 기준시수에 도달했어요."));
    return preview;
}

}  // namespace quillory
