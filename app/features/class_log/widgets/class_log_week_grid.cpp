/*
 * Shows the homeroom week on one of three pages of a stacked layout: a spinner while the timetable
 * loads, a failure message if loading fails, and the WeekGridView once the timetable is there.
 * refresh() is rerun by the Consumer when a watched provider changes; it builds a WeekGridInput
 * from the selected week, that week's homeroom logs, the timetable, the rows added for the week
 * and each day's status, and hands the built cells to the view. A tap on a cell reaches openCell,
 * which reads the container directly and opens ClassLogCellDialog with the cell's date, period,
 * record and range.
 */
#include "app/features/class_log/widgets/class_log_week_grid.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/adhoc_rows_provider.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/utils/week_grid_cells.h"
#include "app/features/class_log/widgets/class_log_cell_dialog.h"
#include "app/features/class_log/widgets/week_grid_view.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/spinner.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

ClassLogWeekGrid::ClassLogWeekGrid(ClassInfo classInfo, QWidget* parent)
    : QWidget(parent), classInfo_(std::move(classInfo)), container_(state::ProviderScope::container()) {
    // Page order is fixed: 0 loading, 1 failure, 2 grid. refresh() switches by these indices, so
    // the addWidget calls must stay in this order.
    stack_ = new QStackedLayout(this);
    auto* loading = new QWidget(this);
    spinner_ = new ui::Spinner(28, loading);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    stack_->addWidget(loading);

    auto* failureHolder = new QWidget(this);
    auto* failureLayout = new QVBoxLayout(failureHolder);
    failure_ = new QLabel(failureHolder);
    // Plain text, so error text is never read as rich text.
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    QColor pink = AppColorsContext::colors(this).pastelPink;
    // A 12% tint of the pink; HexArgb keeps that alpha in the style sheet colour.
    pink.setAlphaF(0.12F);
    failure_->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px; padding: 16px;")
                                .arg(pink.name(QColor::HexArgb)));
    failureLayout->addWidget(failure_, 0, Qt::AlignCenter);
    stack_->addWidget(failureHolder);

    view_ = new WeekGridView(this);
    stack_->addWidget(view_);
    connect(view_, &WeekGridView::cellTapped, this, &ClassLogWeekGrid::openCell);

    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    // A row added for the week scrolls into view.
    consumer_->listen(adhocAddedRowsProvider(AdhocGridKind::homeroom),
                      [this](const std::optional<std::optional<AdhocRows>>& previous,
                             const std::optional<AdhocRows>& next) {
                          // previous is empty when there was no earlier value and holds an empty
                          // optional when no rows were added; both count as 0. Example: 2 rows
                          // before and 3 now reveals row 3; 3 now after 3 before reveals nothing.
                          const int before = previous && *previous ? (*previous)->rows : 0;
                          if (next && next->rows > before)
                              view_->revealLastRowOnceShown(next->rows);
                      });
    refresh();
}

void ClassLogWeekGrid::setClassInfo(const ClassInfo& classInfo) {
    // Equal info returns early, so no rebuild is done for nothing.
    if (classInfo == classInfo_)
        return;
    classInfo_ = classInfo;
    refresh();
}

void ClassLogWeekGrid::refresh() {
    // All four providers are watched before the early return below, so a change in any of them
    // reruns refresh even while the loading or failure page is up.
    const QDateTime monday = consumer_->watch(selectedWeekProvider);
    const std::optional<AdhocRows> added = consumer_->watch(adhocAddedRowsProvider(AdhocGridKind::homeroom));
    const state::AsyncValue<QList<TimetableEntry>> timetable = consumer_->watch(timetableProvider);
    // Logs that have not loaded count as none, so the grid can show the timetable before the
    // records arrive.
    const QList<ClassLogEntry> logs =
        consumer_->watch(classLogsForWeekProvider).value().value_or(QList<ClassLogEntry>());
    // Only the timetable decides between the three pages: an error shows page 1, still loading
    // shows page 0.
    if (!timetable.value()) {
        if (timetable.hasError()) {
            failure_->setText(QStringLiteral("로드 실패: ") + errorText(timetable.error()));
            stack_->setCurrentIndex(1);
        } else {
            stack_->setCurrentIndex(0);
        }
        return;
    }
    WeekGridInput input;
    input.monday = monday.date();
    input.maxPeriods = classInfo_.effectiveMaxPeriods();
    input.records = homeroomLogsInWeek(logs, monday);
    input.timetable = *timetable.value();
    // The row count covers both the rows the records and period limit need and the rows added for
    // this week.
    input.rowCount =
        gridRowCount(homeroomGridRowCount(input.records, input.maxPeriods), addedRowsForWeek(added, monday));
    // The lambda watches through consumer_, so a day whose status is looked up while the cells are
    // built becomes a dependency like the providers above.
    input.dayStatus = [this](const QDate& day) { return consumer_->watch(dayStatusProvider(day)); };
    view_->setWeek(buildWeekGridCells(input), input.rowCount, Clock::current().today());
    stack_->setCurrentIndex(2);
}

void ClassLogWeekGrid::openCell(const WeekGridCell& cell) {
    // The dialog writes from what it is given, so it opens only on the current week's values.
    const state::AsyncValue<QList<TimetableEntry>> timetable = container_.read(timetableProvider);
    const state::AsyncValue<QList<ClassLogEntry>> logs = container_.read(classLogsForWeekProvider);
    // A tap is dropped, not queued, while the timetable has no current value or the week's logs
    // are stale.
    if (!timetable.currentValue() || logs.isStale())
        return;
    ClassLogCellRequest request{.classInfo = classInfo_,
                                .date = cell.date,
                                .period = cell.period,
                                .timetable = *timetable.currentValue(),
                                .existing = cell.record};
    // A range is passed only with an existing record; an empty cell opens on its single period.
    if (cell.record && cell.range) {
        request.rangeStart = cell.range->first;
        request.rangeEnd = cell.range->second;
    }
    // The returned task is not awaited; the grid learns of any write through the providers it
    // watches.
    ClassLogCellDialog::show(this, std::move(request));
}

}  // namespace quillory
