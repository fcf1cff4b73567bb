/*
 * Shows a specialist teacher's week as one of three stacked pages: a spinner while the timetable
 * loads, a plain-text error if it fails, or the painted grid once it has a value. The consumer
 * reruns refresh whenever a value it watches changes. Each refresh reads the selected week, the
 * added rows, the timetable, the week's logs, the period count and the labeler, fills a
 * SpecialistWeekInput and hands the built cells to the view. A tap on a cell returns through
 * openCell, which reads the container without watching it before opening the cell dialog.
 */
#include "app/features/class_log/widgets/specialist_class_log_week_grid.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/adhoc_rows_provider.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/utils/specialist_week_grid_cells.h"
#include "app/features/class_log/widgets/specialist_class_log_cell_dialog.h"
#include "app/features/class_log/widgets/specialist_week_grid_view.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

namespace {

// These values are both the insertion positions and the indices given to setCurrentIndex, so their
// order must match the order of the insertWidget calls below.
enum Page { loadingPage, failedPage, gridPage };

}  // namespace

SpecialistClassLogWeekGrid::SpecialistClassLogWeekGrid(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    stack_ = new QStackedLayout(this);
    auto* loading = new QWidget(this);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new ui::Spinner(28, loading), 0, Qt::AlignCenter);
    stack_->insertWidget(loadingPage, loading);
    failure_ = new QLabel(this);
    // Plain text, so an error message is never interpreted as markup.
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    ui::setTextRole(failure_, ui::TextRole::Body);
    stack_->insertWidget(failedPage, failure_);
    view_ = new SpecialistWeekGridView(this);
    stack_->insertWidget(gridPage, view_);
    connect(view_, &SpecialistWeekGridView::cellTapped, this, &SpecialistClassLogWeekGrid::openCell);

    // refresh is both the change callback and the place where the watches are made, so the
    // consumer only follows what refresh has read.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    // A row added for the week scrolls into view.
    consumer_->listen(adhocAddedRowsProvider(AdhocGridKind::specialist),
                      [this](const std::optional<std::optional<AdhocRows>>& previous,
                             const std::optional<AdhocRows>& next) {
                          // The outer optional of previous is absent when there was no earlier
                          // value, and either level missing counts as zero rows. Going from 3 to 4
                          // added rows reveals row 4; dropping from 4 to 3 reveals nothing.
                          const int before = previous && *previous ? (*previous)->rows : 0;
                          if (next && next->rows > before)
                              view_->revealLastRowOnceShown(next->rows);
                      });
    // The first call fills the page and registers every watch the consumer's callback depends on.
    refresh();
}

void SpecialistClassLogWeekGrid::refresh() {
    const QDateTime monday = consumer_->watch(selectedWeekProvider);
    const std::optional<AdhocRows> added =
        consumer_->watch(adhocAddedRowsProvider(AdhocGridKind::specialist));
    const state::AsyncValue<QList<SpecialistTimetableEntry>> timetable =
        consumer_->watch(specialistTimetableProvider);
    // Logs with no value yet become an empty list, so only the timetable decides between the
    // loading, failed and grid pages.
    const QList<SpecialistClassLogEntry> logs = consumer_->watch(specialistClassLogsForWeekProvider)
                                                    .value()
                                                    .value_or(QList<SpecialistClassLogEntry>());
    const int maxPeriods = consumer_->watch(specialistMaxPeriodsProvider);
    const SpecialistClassLabeler labeler = consumer_->watch(specialistClassLabelerProvider);
    // Every watch above is registered before this early return, so a timetable that arrives later
    // still triggers a refresh. An error without a value shows the failure page; no value and no
    // error means it is still loading.
    if (!timetable.value()) {
        if (timetable.hasError()) {
            failure_->setText(QStringLiteral("로드 실패: ") + errorText(timetable.error()));
            stack_->setCurrentIndex(failedPage);
        } else {
            stack_->setCurrentIndex(loadingPage);
        }
        return;
    }
    SpecialistWeekInput input;
    input.monday = monday.date();
    input.maxPeriods = maxPeriods;
    input.records = logsInWeek(logs, monday);
    input.timetable = *timetable.value();
    QList<int> periods;
    for (const SpecialistClassLogEntry& record : input.records)
        periods.append(record.period);
    // The base count comes from the recorded periods and maxPeriods, and is then combined with the
    // rows added for this week.
    input.rowCount =
        gridRowCount(specialistGridRowCount(periods, maxPeriods), addedRowsForWeek(added, monday));
    // Each day's status is read through the consumer while the cells are built, so a status change
    // also reruns refresh.
    input.dayStatus = [this](const QDate& day) { return consumer_->watch(dayStatusProvider(day)); };
    input.labeler = labeler;
    // Today comes from the clock on each refresh, not once at construction.
    view_->setWeek(buildSpecialistWeekCells(input), input.rowCount, Clock::current().today());
    stack_->setCurrentIndex(gridPage);
}

void SpecialistClassLogWeekGrid::openCell(const SpecialistWeekCell& cell) {
    // The dialog writes from what it is given, so it opens only on the current week's values.
    const state::AsyncValue<QList<SpecialistTimetableEntry>> timetable =
        container_.read(specialistTimetableProvider);
    const state::AsyncValue<QList<SpecialistClassLogEntry>> logs =
        container_.read(specialistClassLogsForWeekProvider);
    // If the timetable has no current value, or the week's logs are stale (for example while a
    // newly selected week loads), the tap is silently ignored. Reading rather than watching adds
    // no refresh dependency.
    if (!timetable.currentValue() || logs.isStale())
        return;
    SpecialistClassLogCellDialog::show(this, {.date = cell.date,
                                              .period = cell.period,
                                              .timetableEntry = cell.timetableEntry,
                                              .existing = cell.record});
}

}  // namespace quillory
