#pragma once

#include "app/data/models/class_info.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QSet>

#include <optional>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class TextField;
}
class NumberDropDown;
class SubjectChipWrap;

// Sets up a homeroom class outside the grade list: a free name, the subjects it is taught and the
// periods per day, stored as the class record of grade 99. Nothing is written before "저장"; a lowering
// that would hide filled timetable cells is confirmed first. While a name is typed or a save runs, a
// tap beside the dialog does not close it (and Escape does not while saving).
class CustomClassSetupDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;

    CustomClassSetupDialog(std::optional<ClassInfo> record, state::ProviderContainer& container);

    ui::TextField* nameField() const { return name_; }
    QSize sizeHint() const override;

private:
    void refresh();
    void toggle(const QString& subject);
    bool isChosen(const QString& subject) const;
    void showNameError(const QString& error);
    void showGeneralError(const QString& error);
    void setSaving(bool saving);
    void updateClosing();
    QCoro::Task<> save();

    std::optional<ClassInfo> record_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    ui::TextField* name_;
    QLabel* counter_;
    QLabel* nameError_;
    SubjectChipWrap* standardChips_;
    QLabel* mineCaption_;
    SubjectChipWrap* mineChips_;
    NumberDropDown* maxPeriods_;
    QLabel* listStatus_;
    QLabel* generalError_;
    QPushButton* cancel_;
    QPushButton* save_;
    QSet<QString> chosen_;  // lower-cased
    bool touched_ = false;
    bool saving_ = false;
    bool ownSubjectsReady_ = false;
};

// Opens the dialog over `context`; true only after a successful save.
QCoro::Task<bool> showCustomClassSetupDialog(QWidget* context, std::optional<ClassInfo> record);

}  // namespace quillory
