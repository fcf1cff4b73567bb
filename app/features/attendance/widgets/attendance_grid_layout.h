#pragma once

#include "app/data/models/attendance_month.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/student.h"
#include "app/features/attendance/widgets/attendance_cell.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>

#include <optional>

namespace quillory {

// Everything the month grid shows and where, computed from its inputs without a widget: the day width for
// the width given, the teaching days, which day is today and starts a week, each cell's content and each
// pupil's counts. Rectangles are in the grid's viewport coordinates for the given scroll offsets; the
// pinned parts (corner, header strip, pupil column, summary block) sit where the offsets put them.
class AttendanceGridLayout {
public:
    static constexpr int kHeaderHeight = 46;
    static constexpr int kRowHeight = AttendanceCell::kRowHeight;
    static constexpr int kNumberWidth = 36;
    static constexpr int kNameWidth = 80;
    static constexpr int kLeftWidth = kNumberWidth + kNameWidth;
    static constexpr int kSummaryColumnWidth = 36;
    static constexpr int kSummaryColumns = 5;
    static constexpr int kSummaryWidth = kSummaryColumnWidth * kSummaryColumns;
    static constexpr int kMinDayWidth = 34;
    static constexpr int kMaxDayWidth = 56;

    struct Inputs {
        int width = 0;  // given to the grid
        int year = 0;
        int month = 1;
        QList<CustomHoliday> customHolidays;
        QList<Student> students;  // in the order shown
        AttendanceMonth attendance;
        QDate today;  // the device clock's day
    };

    explicit AttendanceGridLayout(Inputs inputs);

    // The day area's width: the grid's width without the pinned column and block, never negative.
    int viewportWidth() const { return viewportWidth_; }
    int dayWidth() const { return dayWidth_; }
    const QList<QDate>& teachingDays() const { return days_; }
    int dayCount() const { return int(days_.size()); }
    const QList<Student>& students() const { return inputs_.students; }
    int year() const { return inputs_.year; }
    int month() const { return inputs_.month; }

    // The day column of today's date, when the month shown is the current one and today is a teaching day.
    std::optional<int> todayColumn() const { return todayColumn_; }
    // A Monday other than the month's first teaching day.
    bool startsWeek(int column) const;
    AttendanceCell cell(int row, int column) const;
    // The mark's label and the note joined by " · "; either alone; empty for neither.
    QString tooltipFor(const QString& studentId, int day) const;
    // Counted on the teaching days only.
    AttendanceCounts countsFor(int row) const;

    // How far the day area scrolls, given the height of the grid's viewport.
    int maxHorizontalOffset() const;
    int maxVerticalOffset(int height) const;

    // Rectangles for scroll offsets dx (sideways) and dy (down).
    QRect dayAreaRect(int height) const;  // the scrolling body, below the header
    QRect dayCellRect(int row, int column, int dx, int dy) const;
    QRect dayHeaderRect(int column, int dx) const;
    QRect numberRect(int row, int dy) const;
    QRect nameRect(int row, int dy) const;
    QRect summaryRect(int row, int column, int dy) const;
    QRect summaryHeaderRect(int column) const;

    enum class Part { none, name, day };
    struct Hit {
        Part part = Part::none;
        int row = -1;
        int column = -1;  // the day column for Part::day
    };
    // What a tap at `point` reaches; only names and day cells react, within the grid's `height`.
    Hit hitAt(QPoint point, int dx, int dy, int height) const;

private:
    Inputs inputs_;
    QList<QDate> days_;
    QSet<int> daySet_;
    int viewportWidth_ = 0;
    int dayWidth_ = kMinDayWidth;
    std::optional<int> todayColumn_;
};

}  // namespace quillory
