#pragma once

#include "app/features/attendance/widgets/attendance_grid.h"

#include <QWidget>

namespace quillory {

class AsyncBody;

namespace state {
class Consumer;
}

// The wide page's body: the month grid over the mark legend, or, instead of the grid, a spinner while the
// pupils or the month load, why they could not be read, or the hint to register pupils first.
class AttendanceDesktopBody : public QWidget {
    Q_OBJECT
public:
    AttendanceDesktopBody(AttendanceGrid::CellTap onCellTap, AttendanceGrid::NameTap onStudentNameTap,
                          QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    AsyncBody* body_;
};

}  // namespace quillory
