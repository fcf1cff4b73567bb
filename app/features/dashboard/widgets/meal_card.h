#pragma once

#include "app/data/models/neis_meal.h"
#include "app/features/dashboard/widgets/dashboard_card.h"

class QStackedWidget;
class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}

// "오늘 급식": today's meals, breakfast to dinner, with their dishes, calories and main nutrients. A tap
// opens the calendar page on its meal tab. Compact, the dishes stand in two columns and the card takes
// its own height; otherwise the meals scroll inside the card.
class MealCard : public DashboardCard {
    Q_OBJECT
public:
    explicit MealCard(bool compact, QWidget* parent = nullptr);

private:
    struct Parts {
        QStackedWidget* pages;
        QVBoxLayout* meals;
    };
    static Parts buildParts(bool compact);
    MealCard(bool compact, Parts parts, QWidget* parent);
    void refresh();
    void showMeals(QList<NeisMeal> meals);

    bool compact_;
    state::Consumer* consumer_;
    QStackedWidget* pages_;
    QVBoxLayout* meals_;
};

}  // namespace quillory
