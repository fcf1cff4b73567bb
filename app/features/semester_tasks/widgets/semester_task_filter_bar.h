#pragma once

#include <QList>
#include <QWidget>

namespace quillory {

class ChoiceChip;

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state

// "전체", "미완료", "완료": shows the task filter and sets it.
class SemesterTaskFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit SemesterTaskFilterBar(state::ProviderContainer& container, QWidget* parent = nullptr);

private:
    void refresh();

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QList<ChoiceChip*> chips_;
};

}  // namespace quillory
