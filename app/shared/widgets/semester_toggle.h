#pragma once

#include <QWidget>

#include <functional>

namespace quillory {

namespace ui {
class SegmentedToggle;
}

// Two segments, "1학기" and "2학기". It keeps no choice: a click calls back with 1 or 2 (also for the
// selected segment) and the owner passes the new semester back in with setSemester.
class SemesterToggle : public QWidget {
    Q_OBJECT
public:
    SemesterToggle(int semester, std::function<void(int)> onChanged, QWidget* parent = nullptr);
    void setSemester(int semester);
    int semester() const;
    // One pill whose chosen semester is filled with the accent colour (the tinted segments otherwise).
    void setFilled(bool filled);

private:
    ui::SegmentedToggle* toggle_;
};

}  // namespace quillory
