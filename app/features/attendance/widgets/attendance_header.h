#pragma once

#include <QWidget>

class QLabel;

namespace quillory {

class AttendanceTopBar;

namespace state {
class Consumer;
}

// The top of the attendance page in both layouts: the month bar and, for a year beyond the built-in
// holiday table, the notice that public holidays are not left out. It keeps the selected month's school
// holidays watched, so the export finds them loaded in either layout.
class AttendanceHeader : public QWidget {
    Q_OBJECT
public:
    explicit AttendanceHeader(QWidget* parent = nullptr);

    AttendanceTopBar* topBar() const { return topBar_; }
    QLabel* notice() const { return notice_; }

private:
    void refresh();

    state::Consumer* consumer_;
    AttendanceTopBar* topBar_;
    QLabel* notice_;
};

}  // namespace quillory
