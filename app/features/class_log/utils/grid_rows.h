#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/specialist_class_log_entry.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace quillory {

// The most periods a week grid or the printed week shows.
inline constexpr int kMaxGridRows = 8;

// Which grid an extra period belongs to; each kind keeps its own.
enum class AdhocGridKind { homeroom = 0, specialist = 1 };

// Rows added for one week only: `rows` is the total row count to show in the week of `week`.
struct AdhocRows {
    int rows = 0;
    QDateTime week;
    friend bool operator==(const AdhocRows&, const AdhocRows&) = default;
};

// The larger of `base` and the highest period (up to 8) of a record that is not cleared.
int homeroomGridRowCount(const QList<ClassLogEntry>& records, int base);
// The larger of `base` and the highest of `periods` that is at most 8.
int specialistGridRowCount(const QList<int>& periods, int base);

// The records from Monday's day to seven days later, in list order.
QList<ClassLogEntry> homeroomLogsInWeek(const QList<ClassLogEntry>& records, const QDateTime& monday);
QList<SpecialistClassLogEntry> logsInWeek(const QList<SpecialistClassLogEntry>& records,
                                          const QDateTime& monday);

// The added rows when they belong to Monday's week, else 0.
int addedRowsForWeek(const std::optional<AdhocRows>& state, const QDateTime& monday);

// The rows a grid shows: the base raised to the added rows, at most 8.
int gridRowCount(int base, int addedRows);
// The period an extra row would add, or none at 8 rows or when the week has no school day.
std::optional<int> nextAdhocPeriod(int base, int addedRows, bool wholeWeekClosed);

}  // namespace quillory
namespace quillory {

// How rows share the height below a grid's header: each at least 40 px; when they do not fit, the body is
// exactly rows × 40 and scrolls.
struct RowsViewport {
    static constexpr int kMinRowHeight = 40;
    double rowHeight = kMinRowHeight;
    int bodyHeight = 0;
    bool scrolls = false;
};
RowsViewport layoutRows(int rows, int availableHeight);

}  // namespace quillory
