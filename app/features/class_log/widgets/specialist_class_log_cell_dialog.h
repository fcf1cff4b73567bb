#pragma once

#include "app/features/class_log/utils/specialist_cell_options.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>

#include <optional>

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

// Edits one period of the specialist teacher's class log: subject, class, unit and content; deletes the
// period's record. Saving under another class moves the record in one write. The grid follows the stored
// records, so the dialog returns nothing it needs. A failed write keeps everything typed; with typed text
// or a write running, a tap beside it does not close it.
class SpecialistClassLogCellDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;
    static constexpr int kSmallWindow = 600;

    SpecialistClassLogCellDialog(SpecialistCellRequest request, state::ProviderContainer& container);

    // Opens the dialog over `context` and completes when it closes.
    static QCoro::Task<> show(QWidget* context, SpecialistCellRequest request);

    ui::DropDown* subjectField() const { return subjectBox_; }
    ui::DropDown* classField() const { return classBox_; }
    ui::TextField* unitField() const { return unit_; }
    ui::TextArea* contentField() const { return content_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* deleteButton() const { return delete_; }
    QLabel* setUpNotice() const { return setUpNotice_; }
    QLabel* orphanNotice() const { return orphanNotice_; }
    bool isBusy() const { return busy_; }

private:
    void buildFields(QWidget* body);
    void buildActions();
    void refresh();
    void showOptions(const SpecialistCellOptions& options);
    void setBusy(bool busy, bool deleting = false);
    void updateDismissal();
    bool hasTypedText() const;
    QCoro::Task<> save();
    QCoro::Task<> remove();

    SpecialistCellRequest request_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_ = nullptr;
    std::optional<QString> subject_;
    std::optional<SpecialistClassKey> class_;
    bool canSave_ = false;
    bool busy_ = false;

    QLabel* setUpNotice_ = nullptr;
    ui::DropDown* subjectBox_ = nullptr;
    ui::DropDown* classBox_ = nullptr;
    QLabel* orphanNotice_ = nullptr;
    ui::TextField* unit_ = nullptr;
    ui::TextArea* content_ = nullptr;
    QPushButton* delete_ = nullptr;
    ui::BusyIndicator* deleteBusy_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    ui::BusyIndicator* saveBusy_ = nullptr;
};

}  // namespace quillory
