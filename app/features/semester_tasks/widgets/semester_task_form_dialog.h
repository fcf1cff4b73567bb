#pragma once

#include "app/data/models/semester_task.h"
#include "app/features/semester_tasks/services/semester_task_service.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace quillory {

namespace ui {
class BusyIndicator;
class IconButton;
class TextArea;
class TextField;
}  // namespace ui

// Adds a task (without one) or edits the given one: title, category, deadline and memo. Submitting checks
// the title and hands the input to `save`; the dialog stays open while it runs, closes when it succeeded
// and, when it failed, says so and keeps what was typed. Typed text is not thrown away by a tap beside it
// or Escape.
class SemesterTaskFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    using Save = std::function<QCoro::Task<>(SemesterTaskInput input)>;

    // The categories offered, after "없음".
    static const QStringList kCategories;

    // Resolves true once saved, false when closed without saving.
    static QCoro::Task<bool> show(QWidget* context, std::optional<SemesterTask> task, Save save);

    SemesterTaskFormDialog(std::optional<SemesterTask> task, Save save, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    ui::TextField* titleField() const { return title_; }
    QComboBox* categoryBox() const { return category_; }
    QPushButton* deadlineButton() const { return deadlineButton_; }
    ui::TextArea* memoField() const { return memo_; }
    QLabel* titleError() const { return titleError_; }
    std::optional<QDate> deadline() const { return deadline_; }
    bool isSaving() const { return saving_; }

private:
    QCoro::Task<> pickDeadline();
    void setDeadline(std::optional<QDate> deadline);
    QCoro::Task<> submit();
    void setSaving(bool saving);
    void showState();
    bool holdsTypedText() const;

    std::optional<SemesterTask> task_;
    Save save_;
    ui::TextField* title_;
    QLabel* titleError_;
    QComboBox* category_;
    QPushButton* deadlineButton_;
    ui::IconButton* clearDeadline_;
    ui::TextArea* memo_;
    QPushButton* cancel_;
    QPushButton* submit_;
    ui::BusyIndicator* submitBusy_;
    std::optional<QDate> deadline_;
    bool saving_ = false;
};

}  // namespace quillory
