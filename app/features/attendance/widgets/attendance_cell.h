#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quillory {

struct AppColorsExtension;

// One pupil's day in the month grid. The grid paints every exposed cell with paint() (no widget per
// cell) and handles the tap and the hover text itself.
struct AttendanceCell {
    static constexpr int kRowHeight = 38;

    std::optional<AttendanceMark> mark;
    AttendanceDocs docs;  // all false when none are stored
    bool isToday = false;
    // A new week starts at this column (a Monday other than the first column): a thicker left border.
    bool startsWeek = false;
    QString tooltip;  // the mark's label and the note; no hover text when empty

    // Back to front: the paper background, else today's tint; the borders (right and bottom, left at a
    // week start); the mark's symbol, centred, scaled down to fit.
    void paint(QPainter& painter, const QRectF& rect, const AppColorsExtension& colors) const;
};

}  // namespace quillory
