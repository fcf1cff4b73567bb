#pragma once

#include "app/features/class_management/utils/class_info_form.h"
#include "app/features/class_management/widgets/setup_card.h"

#include <QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
}
class NumberDropDown;
class ReadFailureRow;
class SavedBadge;

// "학급 정보": which class the homeroom teacher has this school year, as grade and class number or as a
// custom class, and the periods per day. It shows the stored record and follows changes made elsewhere
// without overwriting unsaved edits; "저장" writes the ordinary class (after confirming a lowering that
// hides filled timetable cells), the custom class is set up in its dialog.
class ClassInfoSection : public SetupCard {
    Q_OBJECT
public:
    explicit ClassInfoSection(QWidget* parent = nullptr);

    SavedBadge* badge() const { return badge_; }
    const ClassInfoForm& form() const { return form_; }
    NumberDropDown* gradeDropDown() const { return grade_; }
    QLineEdit* classNumberField() const { return classNumber_; }
    NumberDropDown* maxPeriodsDropDown() const { return maxPeriods_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* customSummary() const { return summary_; }

private:
    void refresh();
    // The stored record (none without one), once it has been read for the current school year; otherwise
    // says why not and gives nothing.
    std::optional<std::optional<ClassInfo>> readRecord();
    void follow(const ClassInfo& record);
    void fill(const ClassInfo& record);
    void switchToStandard();
    void setBusy(bool busy);
    void showMessage(const QString& text, bool failure = false);
    QCoro::Task<> save();
    QCoro::Task<> openCustomSetup();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    SavedBadge* badge_;
    QWidget* standardBox_;
    NumberDropDown* grade_;
    QLineEdit* classNumber_;
    NumberDropDown* maxPeriods_;
    QPushButton* save_;
    ui::BusyIndicator* saving_;
    QPushButton* createCustom_;
    QPushButton* cancelStandard_;
    QWidget* customBox_;
    QLabel* summary_;
    QPushButton* editCustom_;
    QPushButton* toStandard_;
    ReadFailureRow* failure_;

    ClassInfoForm form_;
    std::optional<ClassInfo> lastSynced_;
    std::optional<ClassInfo> shown_;  // the record the card shows (kept while a new one loads)
    bool busy_ = false;
    bool switchingToStandard_ = false;
};

}  // namespace quillory
