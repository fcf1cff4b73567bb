#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
class ClassLogHeader;
class ClassLogWeekGrid;
class SpecialistClassLogScreen;

// The page at /class-log. A homeroom teacher sees the header over the class's week grid (or a guide to
// set up the class first); a specialist teacher sees the specialist class log instead.
class ClassLogScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClassLogScreen(QWidget* parent = nullptr);

    ClassLogHeader* header() const { return header_; }
    ClassLogWeekGrid* grid() const { return grid_; }
    // Made when the teacher mode is first specialist.
    SpecialistClassLogScreen* specialistScreen() const { return specialist_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    QWidget* buildHomeroomPage();
    QWidget* buildGuide();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QStackedLayout* modes_;
    SpecialistClassLogScreen* specialist_ = nullptr;
    ClassLogHeader* header_ = nullptr;
    QLabel* holidayNotice_ = nullptr;
    QStackedLayout* content_ = nullptr;
    QLabel* failure_ = nullptr;
    QWidget* gridHolder_ = nullptr;
    ClassLogWeekGrid* grid_ = nullptr;
};

}  // namespace quillory
