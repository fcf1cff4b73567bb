#pragma once

#include "app/data/models/specialist_class.h"
#include "app/features/class_management/widgets/specialist_setup_card.h"

#include <QCoroTask>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
class DropDown;
}  // namespace ui
class SpecialistClassTile;

// "담당 학급": the classes the specialist teacher teaches. An ordinary class is added by grade and class
// number; a custom class is created, renamed through the name dialog and, like an ordinary one, removed
// after a question. One add runs at a time. The messages that follow a creation, a rename or a removal
// still show when the card has gone meanwhile.
class SpecialistClassSection : public SpecialistSetupCard {
    Q_OBJECT
public:
    explicit SpecialistClassSection(QWidget* parent = nullptr);

    ui::DropDown* gradeDropDown() const { return grade_; }
    QLineEdit* numberField() const { return number_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* createCustomButton() const { return createCustom_; }
    QList<SpecialistClassTile*> tiles() const { return tiles_; }

private:
    void refresh();
    void setBusy(bool busy);
    QCoro::Task<> addClass();
    QCoro::Task<> createCustomClass();
    QCoro::Task<> renameClass(SpecialistClass specialistClass);
    QCoro::Task<> removeClass(SpecialistClass specialistClass);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    ui::DropDown* grade_;
    QLineEdit* number_;
    QPushButton* add_;
    ui::BusyIndicator* addBusy_;
    QPushButton* createCustom_;
    QWidget* loading_;
    QLabel* status_;
    QVBoxLayout* list_;
    QList<SpecialistClassTile*> tiles_;
    QList<SpecialistClass> shown_;
    bool busy_ = false;
};

}  // namespace quillory
