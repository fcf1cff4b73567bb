#pragma once

#include "platform/ui/card.h"

#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
}
class MaxPeriodsSelector;

// The specialist teacher's periods per day, saved as soon as they are chosen; it cannot be changed
// until the specialist settings have loaded (a missing settings document counts as loaded).
class SpecialistMaxPeriodsSelector : public QWidget {
    Q_OBJECT
public:
    explicit SpecialistMaxPeriodsSelector(QWidget* parent = nullptr);
    MaxPeriodsSelector* selector() const { return selector_; }

private:
    void refresh();

    state::Consumer* consumer_;
    MaxPeriodsSelector* selector_;
};

// The card "하루 최대 교시" of the specialist set-up page.
class SpecialistMaxPeriodsSection : public ui::Card {
    Q_OBJECT
public:
    explicit SpecialistMaxPeriodsSection(QWidget* parent = nullptr);
    SpecialistMaxPeriodsSelector* selector() const { return selector_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SpecialistMaxPeriodsSelector* selector_;
};

}  // namespace quillory
