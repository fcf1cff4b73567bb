#pragma once

#include "app/data/models/todo_item.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QPushButton;

namespace quillory {

namespace ui {
class BusyIndicator;
class IconButton;
class TextArea;
}  // namespace ui

// Adds a to-do (without `initial`) or edits it: the title and an optional deadline. The dialog writes by
// itself; it stays open while saving, closes when saved and keeps what was typed when the write fails.
// A tap beside it does not close it, nor does Escape while it holds typed text.
class TodoEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    static QCoro::Task<> show(QWidget* context, std::optional<TodoItem> initial = std::nullopt);

    explicit TodoEditDialog(std::optional<TodoItem> initial, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    ui::TextArea* titleField() const { return title_; }
    QPushButton* deadlineButton() const { return deadlineButton_; }
    std::optional<QDate> deadline() const { return deadline_; }
    bool isSaving() const { return saving_; }

private:
    QCoro::Task<> pickDeadline();
    void setDeadline(std::optional<QDate> deadline);
    QCoro::Task<> save();
    void setSaving(bool saving);
    bool holdsTypedText() const;
    void updateEscape();

    std::optional<TodoItem> initial_;
    ui::IconButton* close_;
    ui::TextArea* title_;
    QPushButton* deadlineButton_;
    ui::IconButton* clearDeadline_;
    QPushButton* cancel_;
    QPushButton* submit_;
    ui::BusyIndicator* submitBusy_;
    std::optional<QDate> deadline_;
    bool saving_ = false;
};

}  // namespace quillory
