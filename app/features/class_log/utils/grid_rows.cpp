/*
 * Computes how many period rows a week grid shows and which records fall in the shown week. The
 * count starts from a base and rises to the highest recorded period or to the rows added for this
 * week only. It is capped at kMaxGridRows, and nextAdhocPeriod offers the row after it. layoutRows
 * then spreads the final count over the available height.
 */
#include "app/features/class_log/utils/grid_rows.h"

#include <algorithm>

namespace quillory {

namespace {

bool inWeek(const QDateTime& date, const QDateTime& monday) {
    const QDate first = monday.date();
    const QDate day = date.date();
    // A record counts from Monday's date up to, but not including, the next Monday; the time of
    // day is ignored.
    return day >= first && day < first.addDays(7);
}

template <typename Entry>
QList<Entry> inWeekOf(const QList<Entry>& records, const QDateTime& monday) {
    QList<Entry> result;
    for (const Entry& record : records) {
        if (inWeek(record.date, monday))
            result.append(record);
    }
    return result;
}

}  // namespace

int homeroomGridRowCount(const QList<ClassLogEntry>& records, int base) {
    int rows = base;
    for (const ClassLogEntry& record : records) {
        // Periods above 8 are skipped rather than clamped, so a record in period 9 leaves the
        // count at base.
        if (!record.isCleared && record.period <= kMaxGridRows)
            rows = std::max(rows, record.period);
    }
    return rows;
}

int specialistGridRowCount(const QList<int>& periods, int base) {
    int rows = base;
    for (int period : periods) {
        if (period <= kMaxGridRows)
            rows = std::max(rows, period);
    }
    return rows;
}

QList<ClassLogEntry> homeroomLogsInWeek(const QList<ClassLogEntry>& records, const QDateTime& monday) {
    return inWeekOf(records, monday);
}

QList<SpecialistClassLogEntry> logsInWeek(const QList<SpecialistClassLogEntry>& records,
                                          const QDateTime& monday) {
    return inWeekOf(records, monday);
}

int addedRowsForWeek(const std::optional<AdhocRows>& state, const QDateTime& monday) {
    // Only the stored week's date is compared, so rows added for another week give 0.
    return state && state->week.date() == monday.date() ? state->rows : 0;
}

int gridRowCount(int base, int addedRows) {
    // E.g. base 6 with 7 added rows gives 7, and base 6 with 10 gives 8.
    return std::min(std::max(base, addedRows), kMaxGridRows);
}

std::optional<int> nextAdhocPeriod(int base, int addedRows, bool wholeWeekClosed) {
    if (wholeWeekClosed)
        return std::nullopt;
    const int count = gridRowCount(base, addedRows);
    if (count >= kMaxGridRows)
        return std::nullopt;
    return count + 1;
}

}  // namespace quillory

namespace quillory {

RowsViewport layoutRows(int rows, int availableHeight) {
    RowsViewport layout;
    // Zero rows count as one. E.g. 5 rows in 150 px need 200, so the body is 200 px and scrolls
    // with 40-px rows; in 300 px each row gets 60.
    const int least = std::max(rows, 1) * RowsViewport::kMinRowHeight;
    layout.scrolls = availableHeight < least;
    layout.bodyHeight = layout.scrolls ? least : availableHeight;
    layout.rowHeight = static_cast<double>(layout.bodyHeight) / std::max(rows, 1);
    return layout;
}

}  // namespace quillory
