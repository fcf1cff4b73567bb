#pragma once

#include <QTimeEdit>

namespace quillory::ui {

// An hour and a minute, "HH:mm", taken as typed: "0930", "9:30" and "14:05" all set it, and the arrow
// keys step the part the cursor is in (it shows no step buttons). Whenever the focus arrives but by a
// click (a dialog opening on it, say), the hour is selected, so the first digit typed starts a new time.
class TimeField : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeField(QTime time, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace quillory::ui
