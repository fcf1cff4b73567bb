/*
 * Drives the calendar's day dialogs on a test page whose school-data requests are answered by
 * canned replies. The meal tests select a day, open the detail dialog and find it by title. They
 * then poll its message or meal cards while the fake server records which requests arrive. The
 * picker test opens the day picker through a coroutine that stores the outcome, clicks one button
 * per case and checks which payload fields the returned action carries. The colour picker test
 * checks case-insensitive preselection, and checks that a click reports the palette's listed text
 * without changing the selection.
 */
#include "app/features/calendar/widgets/day_events_picker_dialog.h"
#include "app/features/calendar/widgets/event_color_picker.h"
#include "app/features/calendar/widgets/meal_card.h"
#include "app/features/calendar/widgets/neis_day_detail_dialog.h"
#include "tests/app/features/calendar/calendar_screen_test.h"
#include "tests/support/neis_replies.h"

namespace quillory {
namespace {

using test::waitUntil;

const QDate kDay(2026, 4, 15);

// The outer optional stays empty until the dialog finishes, so the test can wait on it; the inner
// one is empty when the dialog closed without an action. The caller does not await this task, so
// the dialog stays open while the test clicks.
QCoro::Task<> pickInto(std::optional<std::optional<DayPickerAction>>* result, QWidget* context,
                       CustomHoliday holiday, LocalSchedule schedule, SchoolEvent event) {
    auto picking = DayEventsPickerDialog::show(context, Qt::magenta, kDay, {holiday}, {schedule}, {event});
    *result = co_await picking;
}

class CalendarDayDialogsTest : public test::CalendarPageTest {
protected:
    NeisDayDetailDialog* openMeals() {
        // The selected date is set to the dialog's day first, so the page state and the dialog
        // agree.
        container.read(selectedDateProvider.notifier).setState(QDateTime(kDay, QTime(0, 0)));
        NeisDayDetailDialog::show(app.get(), kDay);
        // Returns null when no dialog with the meal title surfaces, so callers can assert instead
        // of dereferencing.
        return dialogOpens(QStringLiteral("급식")) ? qobject_cast<NeisDayDetailDialog*>(topDialog())
                                                   : nullptr;
    }
    // Reads each card's accessible name, which the meal test compares against meal type names in
    // display order.
    QStringList cardTitles(NeisDayDetailDialog* dialog) {
        QStringList titles;
        for (auto* card : dialog->findChildren<calendar::MealCard*>())
            titles.append(card->accessibleName());
        return titles;
    }
};

TEST_F(CalendarDayDialogsTest, WithoutASchoolTheMealDialogAsksNoOne) {
    openPage();
    NeisDayDetailDialog* dialog = openMeals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->message() == "설정에서 학교를 먼저 선택해주세요"; }));
    // Gives any late request time to reach the fake server before checking that none was sent.
    QTest::qWait(200);
    EXPECT_TRUE(neis.requests().isEmpty());
}

TEST_F(CalendarDayDialogsTest, TheMealDialogTellsTheServicesRefusal) {
    neis.setReply("/hub/mealServiceDietInfo",
                  test::CannedReply::json(test::neisResultReply("ERROR-336", "호출 횟수 초과")));
    openPage(test::kCalendarSchool);
    NeisDayDetailDialog* dialog = openMeals();
    ASSERT_NE(dialog, nullptr);
    // The reply carries a service error code and text; the message must differ from both the
    // generic failure and the no-meals texts, so the service's own refusal is what gets shown.
    EXPECT_TRUE(waitUntil([&] { return !dialog->message().isEmpty(); }));
    EXPECT_NE(dialog->message(), "급식을 불러오지 못했어요");
    EXPECT_NE(dialog->message(), "이 날엔 급식 정보가 없어요");
    EXPECT_EQ(dialog->mealCardCount(), 0);
}

// A service that answers without end is cut off at the client's size limit, and the dialog says so.
TEST_F(CalendarDayDialogsTest, TheMealDialogSaysSoWhenTheServiceAnswersWithoutEnd) {
    // The generic load failure text is expected, so hitting the size limit must end in the same
    // message as other failed loads.
    neis.setReply("/hub/mealServiceDietInfo", test::CannedReply::endlessStream());
    openPage(test::kCalendarSchool);
    NeisDayDetailDialog* dialog = openMeals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->message() == "급식을 불러오지 못했어요"; }))
        << dialog->message().toStdString();
    EXPECT_EQ(dialog->mealCardCount(), 0);
}

TEST_F(CalendarDayDialogsTest, TheMealDialogShowsMealsWithDishesInOrder) {
    // Rows arrive in reverse order and the middle one (type "2") has no dishes, so only the type
    // "1" and type "3" cards appear, sorted by type. The 650.4 calories show rounded to 650.
    neis.setReply("/hub/mealServiceDietInfo",
                  test::CannedReply::json(
                      test::neisMealReply({test::neisMealRow("20260415", "3", "카레라이스", "700 Kcal"),
                                           test::neisMealRow("20260415", "2", "", "500 Kcal"),
                                           test::neisMealRow("20260415", "1", "전복죽", "650.4 Kcal")})));
    openPage(test::kCalendarSchool);
    NeisDayDetailDialog* dialog = openMeals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return cardTitles(dialog) == QStringList{"조식", "석식"}; }));
    EXPECT_TRUE(showsText(QStringLiteral("650 kcal")));
    EXPECT_TRUE(showsText(QStringLiteral("카레라이스")));
}

TEST_F(CalendarDayDialogsTest, ADayWithOnlyEmptyMealsSaysSo) {
    neis.setReply("/hub/mealServiceDietInfo",
                  test::CannedReply::json(test::neisMealReply({test::neisMealRow("20260415", "2", "")})));
    openPage(test::kCalendarSchool);
    NeisDayDetailDialog* dialog = openMeals();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->message() == "이 날엔 급식 정보가 없어요"; }));
}

TEST_F(CalendarDayDialogsTest, ThePickerReturnsTheChosenActionOrNone) {
    openPage();
    LocalSchedule schedule;
    schedule.id = "s1";
    schedule.title = "상담";
    schedule.date = QDateTime(kDay, QTime(0, 0));
    CustomHoliday holiday{"holiday_20260415", "재량휴업일", kDay, {}};
    SchoolEvent event;
    event.id = "e1";
    event.title = "운동회";
    event.date = kDay;
    // Each case names a button by its label and its index among buttons with that label, plus the
    // expected action kind, or none for the close button. The indices show the buttons listed as
    // holiday, then school event, then schedule, with no edit button for the holiday.
    const struct {
        QString button;
        int index;
        std::optional<DayPickerActionKind> kind;
    } cases[] = {
        {"내 일정 추가", 0, DayPickerActionKind::addNew},
        {"수정", 0, DayPickerActionKind::editSchoolEvent},
        {"수정", 1, DayPickerActionKind::editSchedule},
        {"삭제", 0, DayPickerActionKind::deleteHoliday},
        {"삭제", 1, DayPickerActionKind::deleteSchoolEvent},
        {"삭제", 2, DayPickerActionKind::deleteSchedule},
        {"닫기", 0, std::nullopt},
    };
    for (const auto& [button, index, kind] : cases) {
        SCOPED_TRACE(button.toStdString() + " " + std::to_string(index));
        std::optional<std::optional<DayPickerAction>> result;
        // A fresh dialog is opened for every case, because each click ends the previous one.
        pickInto(&result, app.get(), holiday, schedule, event);
        ASSERT_TRUE(dialogOpens(QStringLiteral("4월 15일 (수)")));
        QAbstractButton* target = nthButton(button, index);
        ASSERT_NE(target, nullptr);
        target->click();
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        // The inner optional must hold an action exactly when the case expects a kind.
        ASSERT_EQ(result->has_value(), kind.has_value());
        if (!kind)
            continue;
        const DayPickerAction& action = **result;
        EXPECT_EQ(action.kind, *kind);
        // Only the payload that belongs to the chosen kind is set, so addNew carries none of the
        // three.
        EXPECT_EQ(action.schedule.has_value(),
                  *kind == DayPickerActionKind::editSchedule || *kind == DayPickerActionKind::deleteSchedule);
        EXPECT_EQ(action.holiday.has_value(), *kind == DayPickerActionKind::deleteHoliday);
        EXPECT_EQ(action.schoolEvent.has_value(), *kind == DayPickerActionKind::editSchoolEvent ||
                                                      *kind == DayPickerActionKind::deleteSchoolEvent);
    }
}

TEST_F(CalendarDayDialogsTest, TheColourPickerMatchesIgnoringCaseAndHandsOverTheListedText) {
    openPage();
    QString chosen;
    // The initial selection is given in lowercase, while the palette lists its hex values in
    // uppercase.
    EventColorPicker picker(
        QStringLiteral("#d5b5eb"), [&](const QString& hex) { chosen = hex; }, QStringLiteral("색상"));
    QStringList selected;
    for (QAbstractButton* swatch : picker.swatches()) {
        // A selected swatch is the one with a non-empty accessible description; exactly the
        // lavender swatch must match despite the different case.
        if (!swatch->accessibleDescription().isEmpty())
            selected.append(swatch->accessibleName());
    }
    EXPECT_EQ(selected, QStringList{"라벤더"});
    // A click reports the swatch's hex as the palette lists it. The picker keeps its old
    // selection, as the trailing comment notes.
    picker.swatches().first()->click();
    EXPECT_EQ(chosen, "#FFB5C5");
    EXPECT_EQ(picker.selected(), "#d5b5eb");  // the owner decides
    EXPECT_EQ(picker.swatches().first()->toolTip(), "핑크");
}

}  // namespace
}  // namespace quillory
