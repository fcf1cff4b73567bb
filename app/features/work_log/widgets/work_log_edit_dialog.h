#pragma once

#include "app/data/models/work_log_entry.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
class Chip;
class FlowLayout;
class IconButton;
class SegmentedToggle;
class TextArea;
class TextField;
}  // namespace ui
class SimpleMarkdown;

// Writes a new work-log entry or changes or deletes one: title, category, deadline, completion and the
// body with its mark-up, which a formatted preview shows. A tap beside it and Escape do nothing, so a
// long body is not lost to a stray key; the close button and "취소" close without asking. A failed write
// keeps everything typed.
class WorkLogEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 720;

    WorkLogEditDialog(std::optional<WorkLogEntry> initial, state::ProviderContainer& container);

    // Opens the dialog over `context` and completes when it closes.
    static QCoro::Task<> show(QWidget* context, std::optional<WorkLogEntry> initial = std::nullopt);

    ui::TextField* titleField() const { return title_; }
    ui::TextArea* bodyField() const { return body_; }
    SimpleMarkdown* preview() const { return preview_; }
    QString category() const { return category_; }
    std::optional<QDate> deadline() const { return deadline_; }
    bool isSaving() const { return saving_; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeader();
    void buildCategoryRow();
    void buildDeadlineRow();
    void buildModeRow();
    void buildBody();
    void buildActions();
    void refreshCategories();
    void showCategory();
    void showDeadline();
    void setPreview(bool preview);
    void setSaving(bool saving);
    void fitBodyToWindow();
    int fitted(int heightWithLeastBody) const;
    QCoro::Task<> save();
    QCoro::Task<> deleteEntry();
    QCoro::Task<> pickDeadline();
    QCoro::Task<> addCategory();

    std::optional<WorkLogEntry> initial_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QString category_;
    std::optional<QDate> deadline_;
    bool saving_ = false;
    QStringList shownCategories_;

    QWidget* content_;
    ui::IconButton* close_ = nullptr;
    ui::TextField* title_ = nullptr;
    ui::FlowLayout* categoryRow_ = nullptr;
    ui::Chip* noCategory_ = nullptr;
    QList<ui::Chip*> categoryChips_;
    ui::Chip* newCategory_ = nullptr;
    QPushButton* deadlineButton_ = nullptr;
    ui::IconButton* clearDeadline_ = nullptr;
    QCheckBox* completed_ = nullptr;
    ui::SegmentedToggle* mode_ = nullptr;
    QWidget* bodyBox_ = nullptr;
    QStackedWidget* bodyStack_ = nullptr;
    ui::TextArea* body_ = nullptr;
    QScrollArea* previewArea_ = nullptr;
    SimpleMarkdown* preview_ = nullptr;
    QLabel* emptyPreview_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    ui::BusyIndicator* saveBusy_ = nullptr;
};

}  // namespace quillory
