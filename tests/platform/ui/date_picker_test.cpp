#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/modal_host.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace quillory::ui {
namespace {

class DatePickerTest : public test::WindowFixture {
protected:
    static QCoro::Task<> pick(QWidget* context, QDate initial, std::optional<std::optional<QDate>>* out) {
        auto picked = pickDate(context, initial, QDate(2020, 1, 1), QDate(2035, 1, 1));
        *out = co_await picked;
    }

    QPushButton* button(const QString& text) {
        for (auto* b : openDialogs(page).first()->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
};

TEST_F(DatePickerTest, OpensKoreanOnTheValueWithinItsRangeAndReturnsTheChoice) {
    std::optional<std::optional<QDate>> result;
    pick(page, QDate(2026, 3, 2), &result);
    auto* calendar = openDialogs(page).first()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().language(), QLocale::Korean);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 2));
    EXPECT_EQ(calendar->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2035, 1, 1));

    calendar->setSelectedDate(QDate(2040, 1, 1));  // outside the range: kept at the last day
    EXPECT_EQ(calendar->selectedDate(), QDate(2035, 1, 1));
    calendar->setSelectedDate(QDate(2026, 3, 9));
    button(QStringLiteral("확인"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::optional<QDate>(QDate(2026, 3, 9)));
}

TEST_F(DatePickerTest, CancelGivesNoneAndAnInitialDayOutsideTheRangeIsClamped) {
    std::optional<std::optional<QDate>> result;
    pick(page, QDate(2019, 5, 5), &result);
    EXPECT_EQ(openDialogs(page).first()->findChild<QCalendarWidget*>()->selectedDate(), QDate(2020, 1, 1));
    button(QStringLiteral("취소"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::optional<QDate>());
}

}  // namespace
}  // namespace quillory::ui
