/*
 * Builds the two dashboard layouts from one set of cards, choosing the timetable and summary that
 * fit specialist or homeroom mode. The desktop grid gives each of the four cards an equal quarter.
 * The mobile column stacks them inside a scroll page, with fixed heights for the calendar and
 * timetable.
 */
#include "app/features/dashboard/view/dashboard_arrangements.h"

#include "app/features/dashboard/widgets/meal_card.h"
#include "app/features/dashboard/widgets/mini_calendar_card.h"
#include "app/features/dashboard/widgets/mobile_class_summary.h"
#include "app/features/dashboard/widgets/weekly_timetable_card.h"
#include "app/features/todo/widgets/todo_section_card.h"
#include "platform/ui/scroll_page.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kMargin = 16;
constexpr int kArrangementGap = 16;
constexpr int kMiniCalendarHeight = 320;
constexpr int kTimetableHeight = 260;

// Returns a new card without a parent; the layout it is added to adopts it.
QWidget* timetableCard(bool isSpecialist) {
    if (isSpecialist)
        return new SpecialistWeeklyTimetableCard;
    return new WeeklyTimetableCard;
}

}  // namespace

QWidget* buildDesktopDashboard(bool isSpecialist, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setSpacing(kArrangementGap);
    grid->addWidget(new MiniCalendarCard, 0, 0);
    grid->addWidget(new MealCard(false), 1, 0);
    grid->addWidget(timetableCard(isSpecialist), 0, 1);
    grid->addWidget(new TodoSectionCard(false), 1, 1);
    // Rows 0 and 1 and columns 0 and 1 get equal stretch, so the grid splits the page in half both
    // ways.
    for (int index = 0; index < 2; ++index) {
        grid->setRowStretch(index, 1);
        grid->setColumnStretch(index, 1);
    }
    // Equal cells whatever each card would like.
    for (int index = 0; index < grid->count(); ++index)
        grid->itemAt(index)->widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return page;
}

QWidget* buildMobileDashboard(bool isSpecialist, QWidget* parent) {
    // The content is built without a parent and handed to ui::scrollPage together with parent.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kArrangementGap);
    if (isSpecialist)
        column->addWidget(new SpecialistMobileSummary);
    else
        column->addWidget(new MobileClassSummary);
    auto* calendar = new MiniCalendarCard;
    // Only the calendar and timetable get fixed heights; the meals and to-dos below keep their
    // own.
    calendar->setFixedHeight(kMiniCalendarHeight);
    column->addWidget(calendar);
    QWidget* timetable = timetableCard(isSpecialist);
    timetable->setFixedHeight(kTimetableHeight);
    column->addWidget(timetable);
    // true selects the compact form of the meal and to-do cards; the desktop arrangement passes
    // false.
    column->addWidget(new MealCard(true));
    column->addWidget(new TodoSectionCard(true));
    // The trailing stretch takes any leftover height, so the cards stay packed at the top when the
    // content is shorter than the view.
    column->addStretch(1);
    return ui::scrollPage(content, parent);
}

}  // namespace quillory
