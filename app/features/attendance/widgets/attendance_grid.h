#pragma once

#include "app/data/models/student.h"
#include "app/features/attendance/widgets/attendance_grid_layout.h"
#include "platform/ui/painted_grid.h"

#include <functional>
#include <optional>

namespace quillory {

namespace state {
class Consumer;
}

// The month grid of the attendance page: pupils down, teaching days across, a pinned pupil column on the
// left, a pinned block of five counts on the right and a pinned header row, all painted in one viewport.
// One pair of scroll offsets moves the day area; the pinned parts take the same offsets, so they always
// line up. A tap on a day cell or a pupil's name goes to the page; the grid only reads.
class AttendanceGrid : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    using CellTap = std::function<void(const Student&, int day)>;
    using NameTap = std::function<void(const Student&)>;

    AttendanceGrid(CellTap onCellTap, NameTap onStudentNameTap, QWidget* parent = nullptr);

    // What is shown now; empty before the first layout.
    const std::optional<AttendanceGridLayout>& layout() const { return layout_; }
    int horizontalOffset() const;
    int verticalOffset() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rowCount() const override;
    int columnCount() const override;
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellName(ui::GridCell cell) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    void refresh();
    void relayout();
    void scrollIntoView(int row, int column);
    QString toolTipAt(QPoint point) const;

    void paintHeader(QPainter& painter, const QRect& exposed) const;
    void paintBody(QPainter& painter, const QRect& exposed) const;

    CellTap onCellTap_;
    NameTap onStudentNameTap_;
    state::Consumer* consumer_;
    AttendanceGridLayout::Inputs inputs_;
    std::optional<AttendanceGridLayout> layout_;

    // A press becomes a drag once it has moved far enough; otherwise its release is a tap.
    std::optional<QPoint> pressedAt_;
    QPoint offsetsAtPress_;
    bool dragging_ = false;
};

}  // namespace quillory
