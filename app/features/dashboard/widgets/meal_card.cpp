/*
 * Shows today's meals from todayMealsProvider in a dashboard card. buildParts creates a stack with
 * a loading page, an empty page and a list page before the DashboardCard constructor runs, so the
 * stack can be passed in as the card's body. The private constructor then keeps the stack and the
 * list's layout. Each provider change reruns refresh, which picks a page; for the list page,
 * showMeals deletes and rebuilds every meal section. In compact mode the dishes are split into two
 * columns and nothing scrolls; otherwise the list sits in a scroll page and a trailing stretch
 * keeps it at the top.
 */
#include "app/features/dashboard/widgets/meal_card.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/dashboard/utils/meal_nutrients.h"
#include "app/shared/widgets/pastel_spinner.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/card.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// These values are the stack indices; buildParts inserts the pages at exactly these positions, and
// refresh switches to them by name.
enum MealPage { mealLoadingPage, mealEmptyPage, mealListPage };

// Plain text makes dish names and nutrient strings display literally, even if they contain
// characters that look like markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A small filled shape in one of the theme's colours, behind its children.
class Tinted : public QWidget {
public:
    // color points to a member of the colour set and is looked up on each paint, so the fill
    // follows theme changes; opacity is an alpha from 0 to 1.
    Tinted(GlyphLabel::ColorPick color, double opacity, double radius, QWidget* parent)
        : QWidget(parent), color_(color), opacity_(opacity), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QColor fill = AppColorsContext::colors(this).*color_;
        fill.setAlphaF(opacity_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), radius_, radius_);
    }

private:
    GlyphLabel::ColorPick color_;
    double opacity_;
    double radius_;
};

QWidget* dishLine(const QString& dish, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // A radius of 2.5 on a fixed 5×5 box draws a round dot.
    auto* dot = new Tinted(&AppColorsExtension::pastelPeach, 1.0, 2.5, line);
    dot->setFixedSize(5, 5);
    row->addWidget(dot, 0, Qt::AlignVCenter);
    row->addWidget(plainLabel(dish, line), 1);
    return line;
}

QWidget* dishColumn(const QStringList& dishes, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    for (const QString& dish : dishes)
        lines->addWidget(dishLine(dish, column));
    // The stretch keeps the lines at the top, so two columns of different lengths still line up
    // from the first dish.
    lines->addStretch(1);
    return column;
}

// A nutrient's name, small and quiet, and after a space its value, small, semi-bold and plain to read.
QWidget* nutrientEntry(const QString& name, const QString& value, QWidget* parent) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = plainLabel(name, entry);
    ui::setTextRole(nameLabel, ui::TextRole::Caption);
    ui::setTextColor(nameLabel, ui::TextColor::Secondary);
    auto* valueLabel = plainLabel(value, entry);
    ui::setTextRole(valueLabel, ui::TextRole::Caption);
    ui::setTextColor(valueLabel, ui::TextColor::Primary);
    // The weight is applied by style sheet on top of the caption role, which sets the size.
    valueLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
    row->setSpacing(4);
    row->addWidget(nameLabel);
    row->addWidget(valueLabel);
    // The pair is named as one item, so assistive tools read the label and its value together.
    entry->setAccessibleName(name + QLatin1Char(' ') + value);
    return entry;
}

QWidget* mealSection(const NeisMeal& meal, bool compact, QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    header->addWidget(plainLabel(mealMark(meal.type), section));
    auto* name = plainLabel(mealName(meal.type), section);
    // The name's colour is taken from the parent's colour context once, when the section is built.
    name->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                            .arg(AppColorsContext::colors(parent).pastelPeach.name()));
    header->addWidget(name);
    header->addStretch(1);
    // The calorie pill appears only when calories are present. lround rounds to the nearest whole
    // number, so 652.6 becomes "653 kcal".
    if (meal.calories) {
        auto* pill = new Tinted(&AppColorsExtension::pastelPeach, 0.2, 10, section);
        auto* pillRow = new QHBoxLayout(pill);
        pillRow->setContentsMargins(8, 2, 8, 2);
        auto* kcal = plainLabel(QStringLiteral("%1 kcal").arg(std::lround(*meal.calories)), pill);
        ui::setTextRole(kcal, ui::TextRole::Caption);
        pillRow->addWidget(kcal);
        header->addWidget(pill);
    }
    column->addLayout(header);

    // There are three layouts: a note when the meal has no dishes, two equally stretched columns
    // in compact mode, or one column otherwise.
    if (meal.dishes.isEmpty()) {
        auto* none = plainLabel(QStringLiteral("메뉴 없음"), section);
        ui::setTextColor(none, ui::TextColor::Secondary);
        column->addWidget(none);
    } else if (compact) {
        const auto [left, right] = splitDishColumns(meal.dishes);
        auto* columns = new QHBoxLayout;
        columns->addWidget(dishColumn(left, section), 1);
        columns->addWidget(dishColumn(right, section), 1);
        column->addLayout(columns);
    } else {
        column->addWidget(dishColumn(meal.dishes, section));
    }

    // Missing nutrition info is parsed as an empty string. When nothing is parsed, the tinted box
    // is left out completely.
    const QList<NutrientEntry> nutrients = parseNutrients(meal.nutritionInfo.value_or(QString()));
    if (!nutrients.isEmpty()) {
        auto* box = new Tinted(&AppColorsExtension::pastelPeach, 0.12, 8, section);
        auto* flow = new ui::FlowLayout(box, 10, 4);
        flow->setContentsMargins(8, 6, 8, 6);
        for (const auto& [label, value] : nutrients)
            flow->addWidget(nutrientEntry(label, value, box));
        column->addWidget(box);
    }
    return section;
}

}  // namespace

// Delegates so that buildParts runs first; its stack is needed as the body inside the base-class
// Options.
MealCard::MealCard(bool compact, QWidget* parent) : MealCard(compact, buildParts(compact), parent) {}

MealCard::MealCard(bool compact, Parts parts, QWidget* parent)
    : DashboardCard(
          Options{
              .title = QStringLiteral("오늘 급식"),
              .icon = ui::icons::restaurant,
              .accentColor = &AppColorsExtension::pastelPeach,
              .body = parts.pages,
              .onHeaderTap =
                  [] {
                      state::ProviderContainer& container = state::ProviderScope::container();
                      // The calendar tab is set before navigating, so the calendar page opens on
                      // its meal tab.
                      container.read(activeCalendarTabProvider.notifier).setState(CalendarTab::meal);
                      container.read(routerProvider)->go(page_paths::calendar);
                  },
              .expandBody = !compact,
          },
          parent),
      compact_(compact),
      pages_(parts.pages),
      meals_(parts.meals) {
    // consumer_ is created after the base class and the stored parts, because refresh reads pages_
    // and meals_.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

MealCard::Parts MealCard::buildParts(bool compact) {
    auto* pages = new QStackedWidget;
    auto* loading = new QWidget(pages);
    auto* loadingBox = new QVBoxLayout(loading);
    loadingBox->addWidget(new PastelSpinner(20, &AppColorsExtension::pastelPeach, loading), 0,
                          Qt::AlignCenter);
    pages->insertWidget(mealLoadingPage, loading);

    auto* empty = new QWidget(pages);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new GlyphLabel(ui::icons::restaurant, 28, glyph_colors::tertiary, empty), 0,
                           Qt::AlignHCenter);
    auto* none = new QLabel(QStringLiteral("급식 정보 없음"), empty);
    ui::setTextColor(none, ui::TextColor::Secondary);
    emptyColumn->addWidget(none, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    pages->insertWidget(mealEmptyPage, empty);

    // The list widget has no parent until it is put into the stack, either directly or wrapped by
    // scrollPage.
    auto* list = new QWidget;
    auto* meals = new QVBoxLayout(list);
    meals->setContentsMargins(0, 0, 0, 0);
    meals->setSpacing(4);
    pages->insertWidget(mealListPage, compact ? list : ui::scrollPage(list, pages));
    // The layout is returned so that showMeals can empty and refill it later.
    return {pages, meals};
}

void MealCard::refresh() {
    const auto meals = consumer_->watch(todayMealsProvider);
    // The spinner shows only while nothing has arrived yet. A reload that still holds earlier
    // meals falls through and shows them.
    if (meals.isLoading() && !meals.hasValue()) {
        pages_->setCurrentIndex(mealLoadingPage);
        return;
    }
    // A failure shows the empty page, even when an earlier list is still held.
    const QList<NeisMeal> shown = meals.hasError() ? QList<NeisMeal>() : meals.valueOr({});
    if (shown.isEmpty()) {
        pages_->setCurrentIndex(mealEmptyPage);
        return;
    }
    showMeals(shown);
    pages_->setCurrentIndex(mealListPage);
}

void MealCard::showMeals(QList<NeisMeal> meals) {
    // The sort uses the type's order. stable_sort keeps the provider's order among meals of the
    // same type.
    std::stable_sort(meals.begin(), meals.end(),
                     [](const NeisMeal& a, const NeisMeal& b) { return a.type < b.type; });
    // takeAt(0) returns null once the layout is empty, which ends the loop. Stretch items have no
    // widget, and deleting a null widget does nothing.
    while (QLayoutItem* item = meals_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // This is the list widget that owns the layout; new sections and dividers are parented to it.
    QWidget* list = meals_->parentWidget();
    for (qsizetype index = 0; index < meals.size(); ++index) {
        // Dividers go only between sections, so n meals get n − 1 dividers.
        if (index > 0)
            meals_->addWidget(new ui::Divider(list));
        meals_->addWidget(mealSection(meals[index], compact_, list));
    }
    // The stretch pushes the sections to the top of the scroll page. In compact mode the card
    // takes its own height instead.
    if (!compact_)
        meals_->addStretch(1);
}

}  // namespace quillory
