#pragma once

#include "app/data/models/class_info.h"

#include <QWidget>

#include <optional>

class QLabel;
class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class Spinner;
}  // namespace ui
class WeekGridView;
struct AdhocRows;
struct WeekGridCell;

// The homeroom class's week: the five school days by their periods, redrawn from the stored records, the
// timetable, each day's status and the rows added for the week. A tap opens the cell dialog.
class ClassLogWeekGrid : public QWidget {
    Q_OBJECT
public:
    explicit ClassLogWeekGrid(ClassInfo classInfo, QWidget* parent = nullptr);

    void setClassInfo(const ClassInfo& classInfo);
    WeekGridView* view() const { return view_; }

private:
    void refresh();
    void openCell(const WeekGridCell& cell);

    ClassInfo classInfo_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QStackedLayout* stack_;
    ui::Spinner* spinner_;
    QLabel* failure_;
    WeekGridView* view_;
};

}  // namespace quillory
