#pragma once

#include "app/features/class_management/widgets/reduce_max_periods.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

namespace quillory {

class NumberDropDown;

// A drop-down of the periods per day that saves the user's choice itself: a lowering that would hide
// filled timetable cells is confirmed first, a refused, declined or failed change springs back to the
// current value, and the result is told in the message bar. It holds no value of its own: the owner
// gives the stored maximum with setCurrent as it arrives.
class MaxPeriodsSelector : public QWidget {
    Q_OBJECT
public:
    using SaveAction = std::function<QCoro::Task<>(int)>;

    MaxPeriodsSelector(SaveAction save, CellLoader loadCells, QWidget* parent = nullptr);

    void setCurrent(int maximum);
    // Whether the owner lets the value be changed (its settings have loaded, say).
    void setSelectable(bool selectable);
    bool isSaving() const { return saving_; }
    NumberDropDown* dropDown() const { return dropDown_; }

private:
    QCoro::Task<> choose(int chosen);
    void springBack();
    void updateEnabled();

    SaveAction save_;
    CellLoader loadCells_;
    NumberDropDown* dropDown_;
    int current_ = 6;
    bool selectable_ = true;
    bool saving_ = false;
};

}  // namespace quillory
