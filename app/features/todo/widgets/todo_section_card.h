#pragma once

#include "app/data/models/todo_item.h"
#include "app/features/dashboard/widgets/dashboard_card.h"

#include <QCoroTask>

class QStackedWidget;
class QVBoxLayout;

namespace quillory {

class TodoRow;

namespace state {
class Consumer;
}
namespace ui {
class IconButton;
}

// "해야할 일": the school year's to-dos in their order, ticked, edited and deleted (with an undo) in
// place. Compact, it shows the first six rows at their own height; otherwise every row, scrolling
// inside the card.
class TodoSectionCard : public DashboardCard {
    Q_OBJECT
public:
    static constexpr int kCompactRows = 6;

    explicit TodoSectionCard(bool compact, QWidget* parent = nullptr);

    // The rows in the order shown.
    QList<TodoRow*> rows() const;

private:
    struct Parts {
        QStackedWidget* pages;
        QVBoxLayout* rows;
        ui::IconButton* add;
    };
    static Parts buildParts(bool compact);
    TodoSectionCard(bool compact, Parts parts, QWidget* parent);

    void refresh();
    void showItems(const QList<TodoItem>& items);
    // Shows the first `atLeast` items (and as many as have rows already).
    void placeRows(qsizetype atLeast);
    // Places a few more rows a turn until every item has one.
    void placeRest();

    QCoro::Task<> toggle(TodoItem item, bool done);
    QCoro::Task<> remove(TodoItem item);
    QCoro::Task<> edit(TodoItem item);
    QCoro::Task<> add();

    // About a card's height of rows: building forty rows takes a frame's worth of time or more.
    static constexpr qsizetype kRowsInFirstFrame = 12;
    static constexpr qsizetype kRowsPerTurn = 4;

    bool compact_;
    QList<TodoItem> shownItems_;
    bool restPending_ = false;
    state::Consumer* consumer_;
    QStackedWidget* pages_;
    QVBoxLayout* rows_;
};

}  // namespace quillory
