#pragma once

#include "app/features/class_management/widgets/specialist_setup_card.h"

#include <QCoroTask>
#include <QStringList>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
}
class SubjectChipWrap;

// "전담 과목": the subjects the specialist teacher teaches, switched on and off as chips and written by
// "저장". The selection is taken from storage once, when the stored list first arrives; until then, or
// when it cannot be read, nothing can be saved, so an unread list is never written over.
class SpecialistSubjectSection : public SpecialistSetupCard {
    Q_OBJECT
public:
    explicit SpecialistSubjectSection(QWidget* parent = nullptr);

    const QStringList& selection() const { return selection_; }
    SubjectChipWrap* chips() const { return chips_; }
    QPushButton* saveButton() const { return save_; }

private:
    void refresh();
    void toggle(const QString& subject);
    void showState();
    QCoro::Task<> save();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    SubjectChipWrap* chips_;
    QLabel* loadError_;
    QPushButton* save_;
    ui::BusyIndicator* busy_;
    QStringList selection_;
    bool initialised_ = false;
    bool saving_ = false;
};

}  // namespace quillory
