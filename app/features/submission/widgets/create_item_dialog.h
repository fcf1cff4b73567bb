#pragma once

#include "app/data/models/submission_item.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
class IconButton;
class TextArea;
class TextField;
}  // namespace ui

// Adds a submission item ("제출 항목 추가") or changes one ("제출 항목 수정"): its title, an optional
// description and an optional due date. A blank title is refused at the field. While it saves, or while it
// holds text typed and not saved, a tap beside it or Escape does not close it.
class CreateItemDialog : public ui::Dialog {
    Q_OBJECT
public:
    // The id of the item added or changed; none when the dialog closed without saving.
    static QCoro::Task<std::optional<QString>> show(QWidget* context,
                                                    std::optional<SubmissionItem> item = {});

    CreateItemDialog(std::optional<SubmissionItem> item, state::ProviderContainer& container,
                     QWidget* parent = nullptr);

    QSize sizeHint() const override;
    std::optional<QDateTime> dueDate() const { return dueDate_; }
    bool isBusy() const { return busy_; }
    QString titleError() const;

private:
    QCoro::Task<> save();
    QCoro::Task<> pickDate();
    void setBusy(bool busy);
    void showState();
    bool holdsTypedText() const;

    state::ProviderContainer& container_;
    const std::optional<SubmissionItem> item_;
    std::optional<QDateTime> dueDate_;
    bool busy_ = false;

    ui::TextField* title_;
    QLabel* titleError_;
    ui::TextArea* description_;
    QLabel* dueText_;
    QPushButton* pickDue_;
    ui::IconButton* clearDue_;
    QPushButton* cancel_;
    QPushButton* save_;
    ui::BusyIndicator* saveBusy_;
};

}  // namespace quillory
