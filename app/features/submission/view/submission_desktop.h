#pragma once

#include "app/data/models/submission_item.h"

#include <QCoroTask>
#include <QWidget>

class QPushButton;

namespace quillory {

namespace state {
class Consumer;
}
class AsyncBody;
class StudentCheckGrid;
class SubmissionItemList;

// The wide layout of the submissions page: the item list (add, select, edit, delete) beside the detail
// panel with the selected item's check grid.
class DesktopSubmission : public QWidget {
    Q_OBJECT
public:
    explicit DesktopSubmission(QWidget* parent = nullptr);

    SubmissionItemList* itemList() const { return items_; }
    AsyncBody* itemBody() const { return itemBody_; }
    AsyncBody* detailBody() const { return detailBody_; }
    StudentCheckGrid* checkGrid() const { return grid_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void restyle();
    QCoro::Task<> openCreateDialog();
    QCoro::Task<> confirmDelete(SubmissionItem item);

    state::Consumer* consumer_;
    QPushButton* add_;
    AsyncBody* itemBody_;
    SubmissionItemList* items_;
    AsyncBody* detailBody_;
    StudentCheckGrid* grid_;
};

}  // namespace quillory
