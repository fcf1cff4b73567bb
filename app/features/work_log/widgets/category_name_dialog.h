#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;

namespace quillory {

namespace ui {
class BusyIndicator;
class TextField;
}  // namespace ui

// Asks for a new work-log category name and stores it through `save` before it closes, so a name whose
// write failed stays typed ("저장 실패: ..." in the message bar). A blank name closes without a write.
// While a name is typed or saving, a tap beside the dialog does not close it.
class CategoryNameDialog : public ui::Dialog {
    Q_OBJECT
public:
    using Save = std::function<QCoro::Task<>(QString name)>;

    CategoryNameDialog(const QString& title, Save save);

    ui::TextField* nameField() const { return name_; }

private:
    QCoro::Task<> submit();
    void setSaving(bool saving);
    void updateClosing();

    Save save_;
    ui::TextField* name_;
    QPushButton* cancel_;
    QPushButton* add_;
    ui::BusyIndicator* busy_;
    bool saving_ = false;
};

// The stored name, or none when the dialog was cancelled or the name was blank.
QCoro::Task<std::optional<QString>> askCategoryName(QWidget* context, QString title,
                                                    CategoryNameDialog::Save save);

// Stores `name` in the signed-in user's category list; nothing without a user. Failures reach the caller.
QCoro::Task<> addWorkLogCategory(QString name);

}  // namespace quillory
