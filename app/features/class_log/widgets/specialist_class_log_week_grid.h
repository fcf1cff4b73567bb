#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
class SpecialistWeekGridView;
struct SpecialistWeekCell;

// The specialist teacher's week: the five school days by their periods, each cell showing the class and
// subject of the period's record or, without one, of the timetable. A tap opens the cell dialog; the grid
// changes only through the live week query.
class SpecialistClassLogWeekGrid : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistClassLogWeekGrid(QWidget* parent = nullptr);

    SpecialistWeekGridView* view() const { return view_; }

private:
    void refresh();
    void openCell(const SpecialistWeekCell& cell);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QStackedLayout* stack_;
    QLabel* failure_;
    SpecialistWeekGridView* view_;
};

}  // namespace quillory
