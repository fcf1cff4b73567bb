/*
 * Builds one meal's card as a rounded frame. A header row holds the meal's mark and name and, when
 * the calories are known, a capsule-shaped pill. Below it comes one bulleted row per dish, or a
 * secondary-coloured note when the meal has no dishes. The painting draws only the background
 * shapes; the labels draw their own text.
 */
#include "app/features/calendar/widgets/meal_card.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/calendar/utils/day_lists.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory::calendar {

namespace {

// Corner radius in pixels of the card's background.
constexpr int kRadius = 20;

// Plain text keeps a dish or meal name from being read as rich-text markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The calories on a pale peach pill.
class CaloriesPill : public QLabel {
public:
    CaloriesPill(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        // The margins shrink contentsRect, where paintEvent centres the text, and they also widen
        // the size hint so the capsule has room around the text.
        setContentsMargins(10, 2, 10, 2);
        QFont bold = ui::themeOf(this).font(ui::TextRole::Caption);
        bold.setBold(true);
        setFont(bold);
    }

protected:
    // Replaces QLabel's own drawing with a fill of the tone at 20% opacity under text in the full
    // tone. A radius of half the height turns the rectangle into a capsule; a 20 px high pill gets
    // 10 px radii.
    void paintEvent(QPaintEvent*) override {
        const QColor tone = AppColorsContext::colors(this).pastelPeach;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = tone;
        fill.setAlphaF(0.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.setPen(tone);
        painter.drawText(contentsRect(), Qt::AlignCenter, text());
    }
};

}  // namespace

MealCard::MealCard(const NeisMeal& meal, QWidget* parent) : QFrame(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    auto* name = plainLabel(mealMark(meal.type) + QStringLiteral("  ") + mealName(meal.type), this);
    ui::setTextRole(name, ui::TextRole::LabelStrong);
    header->addWidget(name, 1);
    if (meal.calories)
        header->addWidget(new CaloriesPill(caloriesText(*meal.calories), this));
    column->addLayout(header);
    // A meal without dishes still gets its header, followed by the note instead of rows.
    if (meal.dishes.isEmpty()) {
        auto* none = plainLabel(QStringLiteral("식단 정보가 없어요"), this);
        ui::setTextColor(none, ui::TextColor::Secondary);
        column->addWidget(none);
    }
    for (const QString& dish : meal.dishes) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* dot = plainLabel(QStringLiteral("•"), this);
        ui::setTextColor(dot, ui::TextColor::Secondary);
        row->addWidget(dot);
        auto* text = plainLabel(dish, this);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    // Screen readers hear the meal's name rather than its mark.
    setAccessibleName(mealName(meal.type));
}

void MealCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColorsContext::colors(this).surface);
    // Only the fill is drawn; with no pen there is no outline.
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

}  // namespace quillory::calendar
