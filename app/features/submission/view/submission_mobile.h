#pragma once

#include <QCoroTask>
#include <QWidget>

class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
}
class AsyncBody;
class ElidedLabel;
class StudentCheckGrid;
class SubmissionItemList;

// The narrow layout of the submissions page, in two steps: the items, then the selected item's check grid.
// Whether the detail step shows is this view's own flag, cleared whenever the view is made; it has no
// delete action.
class MobileSubmission : public QWidget {
    Q_OBJECT
public:
    explicit MobileSubmission(QWidget* parent = nullptr);

    bool showsDetail() const;
    SubmissionItemList* itemList() const { return items_; }
    AsyncBody* itemBody() const { return itemBody_; }
    AsyncBody* detailBody() const { return detailBody_; }
    StudentCheckGrid* checkGrid() const { return grid_; }

private:
    void refresh();
    void selectItem(const QString& id);
    void goBack();
    QCoro::Task<> openCreateDialog();

    state::Consumer* consumer_;
    QStackedLayout* steps_;
    QWidget* listStep_;
    QWidget* detailStep_;
    AsyncBody* itemBody_;
    SubmissionItemList* items_;
    ElidedLabel* detailTitle_;
    AsyncBody* detailBody_;
    StudentCheckGrid* grid_;
    bool detail_ = false;
};

}  // namespace quillory
