#pragma once

#include "app/data/models/specialist_class.h"
#include "app/features/class_management/widgets/specialist_setup_card.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// "학생 명단": one row per class of the specialist teacher; a row opens the class's pupil dialog. The
// rosters shown elsewhere are live, so the dialog's result is not needed here.
class SpecialistStudentSection : public SpecialistSetupCard {
    Q_OBJECT
public:
    explicit SpecialistStudentSection(QWidget* parent = nullptr);

    QList<QWidget*> classRows() const { return rows_; }

private:
    void refresh();

    state::Consumer* consumer_;
    QLabel* empty_;
    QVBoxLayout* list_;
    QList<QWidget*> rows_;
    QList<SpecialistClass> shown_;
};

}  // namespace quillory
