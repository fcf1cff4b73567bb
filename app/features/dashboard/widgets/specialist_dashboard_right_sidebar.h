#pragma once

#include <QWidget>

namespace quillory {

// The specialist teacher's right panel on the dashboard, class set-up and calendar: the collapse
// chevron, on the calendar the quick-add row for the selected day, then today's lessons, the classes and
// subjects taught, the latest work logs and upcoming dates in one scrolling column.
class SpecialistDashboardRightSidebar : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistDashboardRightSidebar(bool showQuickAdd, QWidget* parent = nullptr);

    bool showsQuickAdd() const { return showQuickAdd_; }

private:
    bool showQuickAdd_;
};

}  // namespace quillory
