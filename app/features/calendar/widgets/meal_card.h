#pragma once

#include "app/data/models/neis_meal.h"

#include <QFrame>

namespace quillory::calendar {

// One meal in the calendar's meal dialog: its mark and name, the calories in a pill when known, and the
// dishes one a line. (The dashboard's meal card is another view.)
class MealCard : public QFrame {
    Q_OBJECT
public:
    explicit MealCard(const NeisMeal& meal, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillory::calendar
