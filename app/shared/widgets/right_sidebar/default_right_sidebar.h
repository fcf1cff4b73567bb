#pragma once

#include <QWidget>

namespace quillory {

// The shell's own right panel for a homeroom teacher: the collapse button, then (on the calendar) the
// quick-add row for the selected day, the class summary, the latest work logs, upcoming dates, the
// student search and the missing proof papers in one scrolling column.
class DefaultRightSidebar : public QWidget {
    Q_OBJECT
public:
    explicit DefaultRightSidebar(bool showQuickAdd, QWidget* parent = nullptr);
};

}  // namespace quillory
