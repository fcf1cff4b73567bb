#pragma once

#include "app/features/class_log/utils/cell_dialog_rules.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
class DropDown;
class TextArea;
class TextField;
}  // namespace ui
class SpecialistTimeToggle;

// Edits the class log of one day for a period or a block of periods: subject, first and last period,
// unit, activity and the specialist mark; it also marks the period as not taught, undoes that mark, or
// erases the block. The grid follows the stored records, so the dialog returns nothing it needs. A failed
// write keeps everything typed; with typed text or a write running, a tap beside it does not close it.
class ClassLogCellDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;
    // Below this width of the button row the leading actions take a line of their own.
    static constexpr int kActionsWrapWidth = 440;

    ClassLogCellDialog(ClassLogCellRequest request, state::ProviderContainer& container);

    // Opens the dialog over `context` and completes when it closes.
    static QCoro::Task<> show(QWidget* context, ClassLogCellRequest request);

    // As wide as it may be: the window decides when it is narrower.
    QSize sizeHint() const override;

    ui::DropDown* subjectField() const { return subjectBox_; }
    ui::DropDown* startField() const { return startBox_; }
    ui::DropDown* endField() const { return endBox_; }
    ui::TextField* unitField() const { return unit_; }
    ui::TextArea* activityField() const { return activity_; }
    SpecialistTimeToggle* specialistToggle() const { return toggle_; }
    QString subject() const { return subject_; }
    int startPeriod() const { return start_; }
    int endPeriod() const { return end_; }
    bool isSaving() const { return saving_; }

private:
    void buildTitle();
    void buildNotices();
    void buildFields();
    void buildActions();
    void refresh();
    void showSubjects(const QStringList& subjects);
    void showPeriods();
    void setSaving(bool saving);
    void updateDismissal();
    bool hasTypedText() const;
    QDateTime day() const;
    QCoro::Task<> save();
    QCoro::Task<> markNotTaught();
    QCoro::Task<> undoNotTaught();
    QCoro::Task<> erase();

    ClassLogCellRequest request_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_ = nullptr;
    QString subject_;
    int start_ = 1;
    int end_ = 1;
    bool saving_ = false;
    bool specialist_ = false;
    bool subjectTouched_ = false;
    bool subjectFollowsList_ = false;
    QString initialUnit_;
    QString initialActivity_;

    QWidget* content_ = nullptr;
    QLabel* banner_ = nullptr;
    ui::DropDown* subjectBox_ = nullptr;
    ui::DropDown* startBox_ = nullptr;
    ui::DropDown* endBox_ = nullptr;
    QLabel* rangeNote_ = nullptr;
    ui::TextField* unit_ = nullptr;
    ui::TextArea* activity_ = nullptr;
    SpecialistTimeToggle* toggle_ = nullptr;
    QPushButton* erase_ = nullptr;
    QPushButton* notTaught_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    ui::BusyIndicator* saveBusy_ = nullptr;
};

}  // namespace quillory
