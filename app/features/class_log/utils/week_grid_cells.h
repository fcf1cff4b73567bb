#pragma once

#include "app/data/models/class_log_entry.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace quillory {

enum class WeekCellKind {
    lesson,      // a saved, planned or empty period
    cleared,     // marked "수업 안 함"
    adhocEmpty,  // a period of an extra row without a record
};

enum class WeekCellFill {
    surface,   // no subject
    planned,   // only the timetable plans it: a faded subject colour
    recorded,  // a record or an event period: the full subject colour
};

// Everything the painter draws for one period of one day, and what a tap passes to the cell dialog.
struct WeekGridCell {
    WeekCellKind kind = WeekCellKind::lesson;
    QDate date;
    int period = 1;
    QString subject;
    QString unit;
    QString activity;
    QString eventTitle;
    bool joinsUp = false;
    bool joinsDown = false;
    WeekCellFill fill = WeekCellFill::surface;
    bool eventPeriod = false;     // an accent tint and bar
    bool specialistMark = false;  // the "전" badge
    bool showsContent = false;    // the first cell of its block draws the block's texts
    bool plannedText = false;     // texts in the muted colour of a planned subject
    std::optional<ClassLogEntry> record;
    // The block of identical records around the tapped period; given only with a record.
    std::optional<std::pair<int, int>> range;

    // The cell's texts for screen readers.
    QString description() const;
};

// One weekday: either a closed block (holiday, vacation) or a cell per row.
struct WeekGridDay {
    QDate date;
    DayStatus status = DayStatus::normal;
    QString closedLabel;  // the block's label on a holiday or vacation
    QList<WeekGridCell> cells;
    bool isClosed() const { return status == DayStatus::holiday || status == DayStatus::vacation; }
};

struct WeekGridInput {
    QDate monday;
    QList<ClassLogEntry> records;     // the week's records
    QList<TimetableEntry> timetable;  // the semester's timetable
    int maxPeriods = 6;
    int rowCount = 6;
    DayStatusResolver dayStatus;
};

// The five school days of a week with every cell's look and tap values.
QList<WeekGridDay> buildWeekGridCells(const WeekGridInput& input);

}  // namespace quillory
