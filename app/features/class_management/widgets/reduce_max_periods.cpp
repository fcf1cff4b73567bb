/*
 * Decides whether lowering the daily maximum period count may go ahead. A loader fetches the
 * timetable cells of semesters 1 and 2 from the timetable repository. The cells between the new
 * and the old maximum are counted per semester, and a confirmation dialog appears only when at
 * least one would be hidden. homeroomTimetableCells captures its repository when the loader is
 * made, while loadHomeroomTimetableCells reads it at call time.
 */
#include "app/features/class_management/widgets/reduce_max_periods.h"

#include "app/data/providers/shared_data_providers.h"
#include "platform/ui/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace quillory {

namespace {

// Semester 1 is fetched and awaited before semester 2 is requested. Each entry becomes a cell of
// its period and subject. Nothing here catches a failing fetch.
QCoro::Task<CellsBySemester> fetchHomeroomCells(std::shared_ptr<TimetableRepository> repository) {
    CellsBySemester cells;
    for (const int semester : {1, 2}) {
        auto fetch = repository->fetchTimetable(semester);
        const QList<TimetableEntry> entries = co_await fetch;
        QList<PeriodCell>& list = cells[semester];
        for (const TimetableEntry& entry : entries)
            list.append({entry.period, entry.subject});
    }
    co_return cells;
}

}  // namespace

QCoro::Task<CellsBySemester> loadHomeroomTimetableCells(state::ProviderContainer& container) {
    return fetchHomeroomCells(container.read(timetableRepositoryProvider));
}

CellLoader homeroomTimetableCells(state::ProviderContainer& container) {
    // The repository of the moment the loader is made: a change of school year meanwhile must not count
    // another year's cells.
    return
        [repository = container.read(timetableRepositoryProvider)] { return fetchHomeroomCells(repository); };
}

QCoro::Task<bool> confirmMaxPeriodsReduce(QWidget* context, CellLoader loader, int newMax, int oldMax) {
    // Raising or keeping the maximum hides nothing, so neither the loader nor the dialog runs.
    if (newMax >= oldMax)
        co_return true;
    // Loading may outlast the context widget; if it was destroyed meanwhile, the change is refused
    // instead of opening a dialog on it.
    QPointer<QWidget> guard(context);
    auto loading = loader();
    const CellsBySemester cells = co_await loading;
    if (!guard)
        co_return false;
    const HiddenCounts counts = countHiddenBySemester(cells, newMax, oldMax);
    const int total = totalOf(counts);
    // Nothing filled would be hidden, so the lowering goes ahead without asking.
    if (total == 0)
        co_return true;
    auto asked = showReduceMaxPeriodsDialog(context, counts, total, newMax, oldMax);
    co_return co_await asked;
}

QCoro::Task<bool> showReduceMaxPeriodsDialog(QWidget* context, HiddenCounts counts, int total, int newMax,
                                             int oldMax) {
    // The warning about the hidden counts is followed by a note that hidden cells leave the hour
    // counts and come back when the maximum is raised.
    auto asked = ui::confirm(
        context, {.title = QStringLiteral("하루 최대 교시를 %1교시로 줄일까요?").arg(newMax),
                  .message = hiddenCellsWarningText(counts, total, newMax, oldMax) +
                             QStringLiteral(".\n숨겨진 칸은 시수에서도 빠지고, 다시 늘리면 그대로 돌아와요."),
                  .confirmText = QStringLiteral("줄이기"),
                  .cancelText = QStringLiteral("취소")});
    co_return co_await asked;
}

}  // namespace quillory
