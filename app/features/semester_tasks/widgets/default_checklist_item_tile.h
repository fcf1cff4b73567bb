#pragma once

#include "app/features/semester_tasks/data/end_term_checklist.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;

namespace quillory {

namespace ui {
class IconButton;
}

// One checklist row: a check box, the label and, for an item with help, an arrow that opens the help
// below the row. A tap anywhere on the row (not on its help) asks for the opposite tick. The row shows
// the tick it is given; a change reaches it from the store.
class DefaultChecklistItemTile : public QWidget {
    Q_OBJECT
public:
    using ToggleAction = std::function<void(const QString& itemId, bool checked)>;

    DefaultChecklistItemTile(EndTermChecklistItem item, ToggleAction onToggle, QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return checked_; }
    bool isOpen() const { return open_; }
    QCheckBox* checkBox() const { return check_; }
    // None for an item without help.
    ui::IconButton* helpButton() const { return helpButton_; }
    QWidget* helpBlock() const { return help_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setOpen(bool open);
    void restyle();

    EndTermChecklistItem item_;
    ToggleAction onToggle_;
    bool checked_ = false;
    bool open_ = false;
    QWidget* row_;
    QCheckBox* check_;
    QLabel* label_;
    ui::IconButton* helpButton_ = nullptr;
    QWidget* help_ = nullptr;
    QFrame* noteBox_ = nullptr;
};

}  // namespace quillory
