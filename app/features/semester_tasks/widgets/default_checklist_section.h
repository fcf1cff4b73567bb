#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QLabel;

namespace quillory {

class DefaultChecklistCategoryCard;

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state

// The built-in checklist of the page's semester: "기본 체크리스트" with the count of ticked items, then one
// card per category. A tick is written to the semester shown; the rows follow the store.
class DefaultChecklistSection : public QWidget {
    Q_OBJECT
public:
    explicit DefaultChecklistSection(state::ProviderContainer& container, QWidget* parent = nullptr);

    QLabel* countLabel() const { return count_; }
    const QList<DefaultChecklistCategoryCard*>& cards() const { return cards_; }

private:
    void refresh();
    QCoro::Task<> setItem(QString itemId, bool checked);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QLabel* count_;
    QList<DefaultChecklistCategoryCard*> cards_;
    int shownSemester_ = 1;
    bool ticksAreCurrent_ = false;  // the ticks shown are those of the semester shown
};

}  // namespace quillory
