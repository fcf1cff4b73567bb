#pragma once

#include "app/data/models/student.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace quillory {

class AsyncBody;

namespace state {
class Consumer;
}

// A pupil's marked days of the selected month as a bottom sheet: one tile per day with its note, a tap
// on a tile or "출결 추가" opens the entry dialog over it. It follows the month live, and says so when the
// month could not be read; its handle resizes it between 40 % and 95 % of the window's height.
class StudentDetailSheet : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr double kStartFraction = 0.75;
    static constexpr double kMinFraction = 0.40;
    static constexpr double kMaxFraction = 0.95;

    static QCoro::Task<> show(QWidget* context, Student student);

    explicit StudentDetailSheet(Student student, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    double heightFraction() const { return fraction_; }
    // Moves the top edge by `dy` pixels (down is positive), kept within the limits.
    void dragBy(int dy);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openEntry(QDate date);

    const Student student_;
    state::Consumer* consumer_;
    QLabel* month_;
    QStackedWidget* area_;
    AsyncBody* monthBody_;
    QVBoxLayout* tiles_;
    QPushButton* add_;
    double fraction_ = kStartFraction;
};

}  // namespace quillory
