#pragma once

#include "app/shared/widgets/width_switched_page.h"

namespace quillory {

struct Student;

// The page at /attendance (homeroom teachers): the selected month's attendance as a grid of pupils and
// teaching days, or as a list of pupils when the page is 600 pixels wide or less. Left and right arrows
// change the month and Home returns to this month, unless the focused control uses the key itself; a
// click anywhere on the page gives the keys back to it. The entry dialog opens from a day cell or a
// pupil's name. The page itself never writes.
class AttendanceScreen : public WidthSwitchedPage {
    Q_OBJECT
public:
    explicit AttendanceScreen(QWidget* parent = nullptr);

protected:
    QWidget* buildWide() override;
    QWidget* buildNarrow() override;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onCellTap(const Student& student, int day);
    void onStudentNameTap(const Student& student);
};

}  // namespace quillory
