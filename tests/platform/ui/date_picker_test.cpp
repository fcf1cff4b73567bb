/*
 * Checks the date and time pickers: their locale, initial value, range clamping, theme colours,
 * keyboard entry, accessible names and how confirm, cancel and dismiss report back. pick and
 * pickTimeInto start a picker as a coroutine and store what it returns. The outer optional is
 * empty until the picker finishes, and the inner one is empty when nothing was chosen. Each test
 * finds the dialog through openDialogs(page), drives it by button text or keys, and polls until
 * the result is set.
 */
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/modal_host.h"
#include "platform/ui/theme.h"
#include "platform/ui/time_picker_dialog.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimeEdit>

#include <functional>

namespace quillory::ui {
namespace {

class DatePickerTest : public test::WindowFixture {
protected:
    // out is written only when the awaited picker finishes. The range defaults to the school-date
    // range.
    static QCoro::Task<> pick(QWidget* context, QDate initial, std::optional<std::optional<QDate>>* out,
                              PickerRange range = PickerRange::schoolDates()) {
        auto picked = pickDate(context, initial, QStringLiteral("날짜 선택"), range);
        *out = co_await picked;
    }

    // Searches the first open dialog's push buttons for an exact text match, returning nullptr
    // when none matches.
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
    // The checks that follow rely on the dialog being open as soon as pick returns.
    pick(page, QDate(2026, 3, 2), &result);
    auto* calendar = openDialogs(page).first()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().language(), QLocale::Korean);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 2));
    // The school range runs from 2020-01-01 to 2051-02-28.
    EXPECT_EQ(calendar->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2051, 2, 28));  // the end of the 2050 school year

    calendar->setSelectedDate(QDate(2051, 3, 1));  // outside the range: kept at the last day
    EXPECT_EQ(calendar->selectedDate(), QDate(2051, 2, 28));
    calendar->setSelectedDate(QDate(2026, 3, 9));
    button(QStringLiteral("확인"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, std::optional<QDate>(QDate(2026, 3, 9)));
}

// The weekday names are a row of the calendar's own table, filled from the palette's alternate base: left
// to the application's light one, the dark theme's light text vanished on a white band.
TEST_F(DatePickerTest, TheWeekdayRowTakesTheThemesColours) {
    // A dark surface, a dark alternate surface and light text, so a fill left at the application's
    // light colours would not match.
    auto theme = std::make_shared<Theme>();
    theme->colors.surface = QColor(0x1E, 0x20, 0x24);
    theme->colors.surfaceAlt = QColor(0x2A, 0x2D, 0x33);
    theme->colors.text = QColor(0xF1, 0xF3, 0xF5);
    applyTheme(page, theme);
    std::optional<std::optional<QDate>> result;
    pick(page, QDate(2026, 3, 2), &result);
    auto* calendar = openDialogs(page).first()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    auto* table = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(table, nullptr);
    table->ensurePolished();
    // Column 1 of the header row is Monday's name, and it must be filled with surfaceAlt and
    // written in the theme's text colour.
    const QModelIndex monday = table->model()->index(0, 1);  // the first row holds the weekday names
    EXPECT_EQ(monday.data(Qt::BackgroundRole).value<QBrush>().color(), theme->colors.surfaceAlt);
    EXPECT_EQ(monday.data(Qt::ForegroundRole).value<QBrush>().color(), theme->colors.text);
    button(QStringLiteral("취소"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
}

TEST_F(DatePickerTest, CancelGivesNoneAndAnInitialDayOutsideTheRangeIsClamped) {
    std::optional<std::optional<QDate>> result;
    // 2019-05-05 falls before the range, so the calendar opens on the first allowed day,
    // 2020-01-01.
    pick(page, QDate(2019, 5, 5), &result);
    EXPECT_EQ(openDialogs(page).first()->findChild<QCalendarWidget*>()->selectedDate(), QDate(2020, 1, 1));
    button(QStringLiteral("취소"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
    // Cancel finishes the picker with an empty inner optional.
    EXPECT_EQ(*result, std::optional<QDate>());
}

// Like pick, for the time picker: out is set once the awaited picker finishes.
QCoro::Task<> pickTimeInto(QWidget* context, QTime initial, std::optional<std::optional<QTime>>* out) {
    auto picked = pickTime(context, initial);
    *out = co_await picked;
}

TEST_F(DatePickerTest, TheTimePickerOpensOnTheValueAndADismissalChangesNothing) {
    // The same edit to 23:45 is confirmed on one pass and dismissed on the other; only the
    // confirmed pass returns it, and the dismissed pass returns nullopt.
    for (const bool confirm : {true, false}) {
        std::optional<std::optional<QTime>> result;
        pickTimeInto(page, QTime(9, 30), &result);
        auto* edit = openDialogs(page).first()->findChild<QTimeEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->time(), QTime(9, 30));
        EXPECT_EQ(edit->displayFormat(), "HH:mm");
        edit->setTime(QTime(23, 45));
        if (confirm)
            button(QStringLiteral("확인"))->click();
        else
            openDialogs(page).first()->dismiss();
        ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, confirm ? std::optional<QTime>(QTime(23, 45)) : std::nullopt);
    }
}

// The field shows no step buttons over its rounded outline, yet the arrow keys step the hour it opens on.
TEST_F(DatePickerTest, TheTimeFieldStepsByKeysAndDrawsOnlyItsField) {
    auto theme = std::make_shared<Theme>();
    theme->colors.surfaceAlt = QColor(0x2A, 0x2D, 0x33);
    theme->colors.text = QColor(0xF1, 0xF3, 0xF5);
    applyTheme(page, theme);
    std::optional<std::optional<QTime>> result;
    pickTimeInto(page, QTime(9, 30), &result);
    // The picker opens with the time field focused.
    auto* field = qobject_cast<QTimeEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    // Up steps the hour from 9:30 to 10:30, and two Downs bring it to 8:30.
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->time(), QTime(10, 30));
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->time(), QTime(8, 30));

    // Where the style put its step buttons, inside the outline at the field's end: the field's own fill.
    const QImage drawn = field->grab().toImage();
    // A strip 18 columns wide and 13 rows tall, ending 12 px from the right edge around the middle
    // row. Every pixel in it must be exactly the field's fill.
    const int middle = drawn.height() / 2;
    for (int x = drawn.width() - 30; x < drawn.width() - 12; ++x) {
        for (int y = middle - 6; y <= middle + 6; ++y)
            ASSERT_EQ(drawn.pixelColor(x, y), theme->colors.surfaceAlt) << x << "," << y;
    }
    button(QStringLiteral("취소"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
}

// Typed as a teacher types a time, into the field that has the focus when the picker opens, and chosen
// with Enter on the confirming button.
TEST_F(DatePickerTest, TypedTimesAreTaken) {
    const struct {
        const char* typed;
        QTime time;
    } cases[] = {
        {"0930", QTime(9, 30)}, {"9:30", QTime(9, 30)}, {"14:05", QTime(14, 5)}, {"1405", QTime(14, 5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::optional<std::optional<QTime>> result;
        pickTimeInto(page, QTime(8, 0), &result);
        ASSERT_NE(qobject_cast<QTimeEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        // Two Tabs move the focus from the time field to the confirming button, which Return then
        // activates.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button(QStringLiteral("확인")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, std::optional<QTime>(c.time));
    }
}

// A screen reader meets the month arrows by their names, as the calendar page's.
TEST_F(DatePickerTest, TheMonthArrowsAreNamedButtons) {
    std::optional<std::optional<QDate>> result;
    pick(page, QDate(2026, 3, 2), &result);
    QStringList buttons;
    // Walks the dialog's accessibility tree depth first and collects the name of every Button-role
    // node.
    const std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::Button)
            buttons << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(openDialogs(page).first()));
    EXPECT_TRUE(buttons.contains(QStringLiteral("이전 달"))) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("다음 달"))) << buttons.join(", ").toStdString();
    openDialogs(page).first()->dismiss();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
}

TEST(PickerRangeTest, SchoolDatesRunThroughFebruary2051AndClampTheDayShown) {
    // Before the range or an invalid date clamps to 2020-01-01, after it clamps to 2051-02-28, and
    // dates inside stay as given.
    const PickerRange school = PickerRange::schoolDates();
    const struct {
        QDate day;
        QDate shown;
    } cases[] = {
        {QDate(2019, 12, 31), QDate(2020, 1, 1)}, {QDate(2026, 3, 2), QDate(2026, 3, 2)},
        {QDate(2036, 2, 1), QDate(2036, 2, 1)},   {QDate(2051, 2, 28), QDate(2051, 2, 28)},
        {QDate(2051, 3, 1), QDate(2051, 2, 28)},  {QDate(), QDate(2020, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(school.clamp(c.day), c.shown) << c.day.toString(Qt::ISODate).toStdString();
}

TEST_F(DatePickerTest, APickerOfOtherDaysKeepsItsOwnRange) {
    std::optional<std::optional<QDate>> result;
    // An explicit range from 2006-01-01 to 2026-01-01, so the initial 2030 date is clamped to its
    // upper end.
    pick(page, QDate(2030, 1, 1), &result, {QDate(2006, 1, 1), QDate(2026, 1, 1)});
    auto* calendar = openDialogs(page).first()->findChild<QCalendarWidget*>();
    EXPECT_EQ(calendar->minimumDate(), QDate(2006, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 1, 1));
    button(QStringLiteral("취소"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
}

}  // namespace
}  // namespace quillory::ui
