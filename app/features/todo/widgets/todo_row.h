#pragma once

#include "app/data/models/todo_item.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace quillory {

namespace ui {
class IconButton;
}
class DdayBadge;

// One to-do: its tick box, the title (wrapping, struck through when done), the D-day badge when it has a
// deadline and a delete button. A tap elsewhere on the row asks to edit it.
class TodoRow : public QWidget {
    Q_OBJECT
public:
    explicit TodoRow(QWidget* parent = nullptr);

    // The item as the live list holds it; the badge is worked out against `today`.
    void setItem(const TodoItem& item, const QDate& today);
    const TodoItem& item() const { return item_; }
    QCheckBox* checkBox() const { return check_; }
    QLabel* badge() const;
    ui::IconButton* deleteButton() const { return delete_; }

signals:
    void toggleRequested(const TodoItem& item, bool done);
    void deleteRequested(const TodoItem& item);
    void editRequested(const TodoItem& item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showBadge();

    TodoItem item_;
    int days_ = 0;
    QCheckBox* check_;
    QLabel* title_;
    DdayBadge* badge_;
    ui::IconButton* delete_;
};

// A to-do's title as shown: "(제목 없음)" for an empty one.
QString shownTodoTitle(const QString& title);

}  // namespace quillory
