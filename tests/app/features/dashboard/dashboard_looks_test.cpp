// How the dashboard's cards are drawn where their colours and sizes say something: the cards' own
// spinners, the mini calendar's weekday row, the meal card's nutrients.
#include "app/features/calendar/widgets/month_grid_view.h"
#include "app/features/dashboard/widgets/meal_card.h"
#include "app/features/dashboard/widgets/mini_calendar_card.h"
#include "app/features/dashboard/widgets/weekly_timetable_card.h"
#include "app/features/todo/widgets/todo_section_card.h"
#include "platform/ui/spinner.h"
#include "tests/app/features/calendar/calendar_screen_test.h"
#include "tests/support/neis_replies.h"

namespace quillory {
namespace {

using test::waitUntil;

// Reuses the calendar page fixture, opening its school before moving to the dashboard.
class DashboardLooksTest : public test::CalendarPageTest {
protected:
    void openDashboard() {
        openPage(test::kCalendarSchool);
        go(QStringLiteral("/dashboard"));
        ASSERT_TRUE(reaches("/dashboard"));
        // The meal card's presence marks the dashboard as built.
        ASSERT_TRUE(waitUntil([&] { return shown<MealCard>() != nullptr; }));
    }
    const AppColorsExtension& colors() { return AppColorsContext::colors(app.get()); }

    // What is drawn on a picture's background (its top-left pixel): the pixel that differs from it most.
    static QColor inkOf(const QImage& image) {
        const QColor background = image.pixelColor(0, 0);
        const auto distance = [&](const QColor& pixel) {
            return std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                   std::abs(pixel.blue() - background.blue());
        };
        QColor ink = background;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Strict comparison, so among equally distant pixels the first one in row-major
                // order wins; a uniform picture returns the background itself.
                if (distance(image.pixelColor(x, y)) > distance(ink))
                    ink = image.pixelColor(x, y);
            }
        }
        return ink;
    }
    // Allows up to 2 levels of difference per channel; alpha is not compared.
    static void expectNear(const QColor& actual, const QColor& expected) {
        EXPECT_NEAR(actual.red(), expected.red(), 2) << actual.name().toStdString();
        EXPECT_NEAR(actual.green(), expected.green(), 2) << actual.name().toStdString();
        EXPECT_NEAR(actual.blue(), expected.blue(), 2) << actual.name().toStdString();
    }
    // First visible label in the meal card with exactly this text, or nullptr.
    QLabel* label(const QString& text) {
        for (QLabel* found : shown<MealCard>()->findChildren<QLabel*>()) {
            if (found->isVisible() && found->text() == text)
                return found;
        }
        return nullptr;
    }
};

TEST_F(DashboardLooksTest, EachCardSpinsInItsOwnColour) {
    // Today's meals take their time, so the meal card is still loading when it is looked at.
    test::CannedReply slow = test::CannedReply::json(test::neisMealReply({}));
    // A 3000 ms delay keeps the meal card loading, so its spinner is on screen.
    slow.delay = std::chrono::milliseconds(3000);
    neis.setReply("/hub/mealServiceDietInfo", slow);
    openDashboard();
    struct Case {
        const char* card;
        QWidget* (*find)(QWidget*);
        // Pointer to the member of the colour set that the card's spinner is expected to use.
        QColor AppColorsExtension::*color;
    };
    const QList<Case> cases{
        {"timetable", [](QWidget* root) -> QWidget* { return root->findChild<WeeklyTimetableCard*>(); },
         &AppColorsExtension::pastelLavender},
        {"meal", [](QWidget* root) -> QWidget* { return root->findChild<MealCard*>(); },
         &AppColorsExtension::pastelPeach},
        {"to-do", [](QWidget* root) -> QWidget* { return root->findChild<TodoSectionCard*>(); },
         &AppColorsExtension::pastelMint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        QWidget* card = c.find(app.get());
        ASSERT_NE(card, nullptr);
        auto* spinner = card->findChild<ui::Spinner*>();
        ASSERT_NE(spinner, nullptr);
        // Captures the spinner, takes its most distinct pixel, and compares it with the card's own
        // pastel colour.
        expectNear(inkOf(spinner->grab().toImage()), colors().*c.color);
    }
}

TEST_F(DashboardLooksTest, TheMiniCalendarsWeekdayRowIsLowWithAFaintRule) {
    openDashboard();
    QWidget* row = shown<MiniCalendarCard>()->grid()->weekdayRow();
    // Row height is fixed at 22 pixels.
    EXPECT_EQ(row->height(), 22);
    // The rule is the border colour at half its opacity over the row's background.
    const QImage picture = row->grab().toImage();
    // Sampled one pixel in from the corner as the row's background.
    const QColor background = picture.pixelColor(1, 1);
    const QColor border = colors().border;
    // The border's alpha is halved. For example, alpha 0.4 gives a share of 0.2, so a background
    // of 255 under a border channel of 0 blends to 204.
    const double share = border.alphaF() * 0.5;
    const auto over = [&](int back, int front) { return qRound(back + (front - back) * share); };
    // Reads the middle of the bottom pixel row, where the rule is drawn.
    expectNear(picture.pixelColor(row->width() / 2, row->height() - 1),
               QColor(over(background.red(), border.red()), over(background.green(), border.green()),
                      over(background.blue(), border.blue())));
}

TEST_F(DashboardLooksTest, NutrientNamesAreQuietAndTheirValuesStandOut) {
    neis.setReply(
        "/hub/mealServiceDietInfo",
        test::CannedReply::json(test::neisMealReply({test::neisMealRow("20260415", "2", "잡곡밥")})));
    openDashboard();
    // Waits for the nutrient values to arrive before inspecting labels.
    ASSERT_TRUE(waitUntil([&] { return label(QStringLiteral("85.2")) != nullptr; }));
    QLabel* name = label(QStringLiteral("탄수화물(g)"));
    QLabel* value = label(QStringLiteral("85.2"));
    ASSERT_NE(name, nullptr);
    // Nutrient names use the secondary text colour, while values use the primary colour in
    // DemiBold at the same pixel size.
    EXPECT_EQ(name->palette().color(name->foregroundRole()), colors().textSecondary);
    EXPECT_EQ(value->palette().color(value->foregroundRole()), colors().textPrimary);
    EXPECT_EQ(value->font().weight(), QFont::DemiBold);
    EXPECT_EQ(name->font().pixelSize(), value->font().pixelSize());
    // Both sit below the dish name's size.
    EXPECT_LT(value->font().pixelSize(), label(QStringLiteral("잡곡밥"))->font().pixelSize());
}

}  // namespace
}  // namespace quillory
