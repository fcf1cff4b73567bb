#pragma once

#include <QWidget>

class QLabel;

namespace quillory {

namespace state {
class Consumer;
}  // namespace state
class SpecialistClassLogHeader;
class SpecialistClassLogWeekGrid;

// The specialist teacher's class log: the header over the week grid, with a notice under the header for
// a week past the built-in holiday table.
class SpecialistClassLogScreen : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistClassLogScreen(QWidget* parent = nullptr);

    SpecialistClassLogHeader* header() const { return header_; }
    SpecialistClassLogWeekGrid* grid() const { return grid_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    state::Consumer* consumer_;
    SpecialistClassLogHeader* header_;
    QLabel* holidayNotice_;
    SpecialistClassLogWeekGrid* grid_;
};

}  // namespace quillory
