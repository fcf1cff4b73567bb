/*
 * Drives the calendar page through its widgets as a user would, on top of the page fixture that
 * seeds the store, starts the app on the fake clock's date and exposes the grid, dialogs and
 * stored documents. Each test seeds schedules, events or holidays, opens the page, taps days and
 * buttons, then checks both what the screen shows and what reached the store. Checks poll with
 * waitUntil, so asynchronous writes and repaints settle before each assertion. The last test runs
 * only when an environment variable names a folder; it seeds a store in the real current month and
 * copies its files there.
 */
#include "tests/app/features/calendar/calendar_screen_test.h"
#include "app/features/calendar/services/local_schedule_actions.h"
#include "app/features/calendar/utils/event_color_palette.h"
#include "app/features/calendar/widgets/calendar_tab_selector.h"
#include "app/features/calendar/widgets/day_events_dialog.h"
#include "app/features/calendar/widgets/event_color_picker.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_field.h"
#include "platform/ui/time_picker_dialog.h"
#include "tests/support/input_method.h"
#include "tests/support/drawn_contrast.h"
#include "tests/support/neis_replies.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimeEdit>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// Same date as the fixture's kCalendarNow; the selected day starts here, as the neighbour-day test
// checks.
const QDate kToday(2026, 4, 15);

// Adds two dialog steps shared by several tests to the page fixture.
class CalendarScreenTest : public test::CalendarPageTest {
protected:
    // Picks a time in the editor's start or end picker.
    void pickTime(bool start, QTime time) {
        // The result is unused; the editor has to be the top dialog before a time is picked.
        editor()->findChild<QPushButton*>();  // the editor is open
        (start ? editor()->startButton() : editor()->endButton())->click();
        // The picker is reached as the top dialog, so waiting for it keeps the next line from
        // working on a null pointer.
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<ui::TimePickerDialog*>(topDialog()) != nullptr; }));
        qobject_cast<ui::TimePickerDialog*>(topDialog())->timeEdit()->setTime(time);
        click(QStringLiteral("확인"));
        // After confirming, the editor must be back on top before the caller reads its times.
        ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    }
    // Waits for a confirmation dialog of this title and presses its delete button; the caller has
    // already pressed the row's delete that opens it.
    void confirm(const QString& title) {
        ASSERT_TRUE(dialogOpens(title));
        click(QStringLiteral("삭제"));
    }
};

// A tap on a day with nothing on it goes straight to the add editor with that day selected.
TEST_F(CalendarScreenTest, AnEmptyDayOpensTheEditorAndTheSavedScheduleAppears) {
    openPage();
    const QDate day(2026, 4, 20);
    tapDay(day);
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
    EXPECT_EQ(selectedDay(), day);
    QLineEdit* title = editor()->titleField()->edit();
    // The input method composes and commits the title; what it committed is saved whole.
    test::sendInputMethod(title, {{"", "ㅅ"}, {"", "상"}, {"상", "ㄷ"}, {"", "담"}, {"담", ""}});
    title->insert(QStringLiteral(" 주간"));
    editor()->locationField()->edit()->insert(QStringLiteral("  교무실 "));
    click(QStringLiteral("추가"));

    // Polls the store until exactly one schedule document is there.
    ASSERT_TRUE(storedScheduleCount(1));
    const LocalSchedule saved = storedSchedules().first();
    EXPECT_EQ(saved.title, "상담 주간");
    // The untouched editor saves the day at midnight as a timed schedule from 9:00 to 10:00.
    EXPECT_EQ(saved.date, QDateTime(day, QTime(0, 0)));
    EXPECT_FALSE(saved.isAllDay);
    EXPECT_EQ(saved.startTime, QDateTime(day, QTime(9, 0)));
    EXPECT_EQ(saved.endTime, QDateTime(day, QTime(10, 0)));
    // The location typed with spaces around it is stored trimmed.
    EXPECT_EQ(saved.location, "교무실");
    // A memo left empty is stored as absent, and the colour is the editor's default one.
    EXPECT_EQ(saved.memo, std::nullopt);
    EXPECT_EQ(saved.colorHex, "#D5B5EB");
    EXPECT_TRUE(showsMessage(QStringLiteral("일정이 추가되었어요")));
    EXPECT_TRUE(cellShows(day, {"상담 주간"}));
    EXPECT_TRUE(showsText(QStringLiteral("상담 주간")));  // the sidebar's upcoming list
}

TEST_F(CalendarScreenTest, DaysAreAnAccessibleTableNamedByTheirDates) {
    seedSchedule("s1", QDate(2026, 4, 21), "학년 회의");
    openPage();
    ASSERT_TRUE(cellShows(QDate(2026, 4, 21), {"학년 회의"}));
    // The grid exposes a Qt accessible table; its cell is addressed by the row and column the grid
    // model gives for the date.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto cell = grid()->model().cellOf(QDate(2026, 4, 21));
    QAccessibleInterface* day = table->tableInterface()->cellAt(cell->row, cell->column);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->text(QAccessible::Name), "4월 21일 (화)");
    EXPECT_EQ(day->text(QAccessible::Description), "학년 회의");
    // Pressing through the accessibility action acts like a tap: the day has a schedule, so the
    // day picker opens.
    day->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(dialogOpens(QStringLiteral("4월 21일 (화)")));  // the day picker

    EXPECT_EQ(grid()->previousButton()->toolTip(), "이전 달");
    EXPECT_EQ(grid()->nextButton()->toolTip(), "다음 달");
}

TEST_F(CalendarScreenTest, TheEditorRefusesBadInputAndKeepsTypedText) {
    openPage();
    tapDay(QDate(2026, 4, 20));
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
    // A title of spaces only counts as empty and is refused with an error under the field.
    editor()->titleField()->edit()->insert(QStringLiteral("   "));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(editor()->titleError()->isVisible());
    EXPECT_EQ(editor()->titleError()->text(), "제목을 입력해주세요");

    // An end of 8:00 before the 9:00 start is refused with a message, and the end stays 10:00.
    pickTime(false, QTime(8, 0));
    EXPECT_TRUE(showsMessage(QStringLiteral("종료 시각이 시작 시각보다 빨라요")));
    EXPECT_EQ(editor()->times().end, QDateTime(QDate(2026, 4, 20), QTime(10, 0)));
    // Moving the start moves the end with it, keeping the one-hour span: 23:30 gives 00:30 of the
    // next day.
    pickTime(true, QTime(23, 30));
    EXPECT_TRUE(
        waitUntil([&] { return editor()->times().end == QDateTime(QDate(2026, 4, 21), QTime(0, 30)); }));

    // Typed text keeps the editor open against a stray tap beside it.
    editor()->titleField()->edit()->setText(QStringLiteral("학부모 상담"));
    tapBeside();
    ASSERT_NE(editor(), nullptr);
    click(QStringLiteral("취소"));
    EXPECT_TRUE(dialogCloses());
    // Cancelling writes nothing to the store.
    EXPECT_TRUE(storedSchedules().isEmpty());

    // Untouched, a tap beside it closes it.
    tapDay(QDate(2026, 4, 20));
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
    tapBeside();
    EXPECT_TRUE(dialogCloses());
}

TEST_F(CalendarScreenTest, ADayWithACustomHolidayOpensThePickerToDeleteIt) {
    seedHoliday(QStringLiteral("개교기념일"), QDate(2026, 4, 22));
    openPage();
    ASSERT_TRUE(cellShows(QDate(2026, 4, 22), {"개교기념일"}));
    tapDay(QDate(2026, 4, 22));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 22일 (수)")));
    // A custom holiday row offers delete but no edit button.
    EXPECT_EQ(nthButton(QStringLiteral("수정"), 0), nullptr);  // a holiday is not edited here
    click(QStringLiteral("삭제"));
    confirm(QStringLiteral("공휴일 삭제"));
    // The holiday's document is named from its date through CustomHoliday::buildId; the test waits
    // until it is gone.
    EXPECT_TRUE(waitUntil([&] { return !documentExists(yearPath() + "/custom_holidays/holiday_20260422"); }));
    EXPECT_TRUE(cellShows(QDate(2026, 4, 22), {}));

    // A public holiday alone is no reason for the picker.
    grid()->nextButton()->click();
    ASSERT_TRUE(cellShows(QDate(2026, 5, 5), {"어린이날"}));
    tapDay(QDate(2026, 5, 5));
    EXPECT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
}

TEST_F(CalendarScreenTest, ThePickerEditsASchoolEventAndDeletesAnOwnSchedule) {
    seedEvent(QStringLiteral("현장체험학습"), QDate(2026, 4, 23));
    seedSchedule("s1", QDate(2026, 4, 23), "학부모 상담", 14);
    openPage();
    ASSERT_TRUE(cellShows(QDate(2026, 4, 23), {"현장체험학습", "학부모 상담"}));
    tapDay(QDate(2026, 4, 23));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 23일 (목)")));
    // The school event's row shows its category text in the picker.
    EXPECT_TRUE(showsText(QStringLiteral("행사 · 행사")));
    nthButton(QStringLiteral("수정"), 0)->click();  // the event's row comes before the schedule's
    ASSERT_TRUE(dialogOpens(QStringLiteral("행사 편집")));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("행사 \"현장체험학습\" 수정됨")));

    tapDay(QDate(2026, 4, 23));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 23일 (목)")));
    // Index 1 is the second delete button from the top, the schedule's row, since the event's row
    // comes first.
    nthButton(QStringLiteral("삭제"), 1)->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("일정 삭제")));
    EXPECT_TRUE(showsText(QStringLiteral("\"학부모 상담\" 일정을 삭제하시겠습니까?")));
    click(QStringLiteral("삭제"));
    EXPECT_TRUE(storedScheduleCount(0));
    EXPECT_TRUE(showsMessage(QStringLiteral("일정이 삭제되었어요")));
    // Only the event is left in the cell after the schedule is deleted.
    EXPECT_TRUE(cellShows(QDate(2026, 4, 23), {"현장체험학습"}));
}

TEST_F(CalendarScreenTest, ALongEventLabelsItsDaysAndIsListedByBothDayDialogs) {
    // Began more than 32 days before April and still runs.
    seedEvent(QStringLiteral("교생 실습"), QDate(2026, 2, 20), QDate(2026, 4, 30));
    openPage();
    // A label on a late day shows the event's cell text is built for every day it spans, not only
    // its start.
    EXPECT_TRUE(cellShows(QDate(2026, 4, 28), {"교생 실습"}));
    tapDay(QDate(2026, 4, 28));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 28일 (화)")));
    EXPECT_TRUE(showsText(QStringLiteral("행사 · 행사")));
    click(QStringLiteral("닫기"));
    ASSERT_TRUE(dialogCloses());

    // Opens the day dialog directly rather than by a tap, so this second way of listing a day also
    // has to find the long event.
    DayEventsDialog::show(app.get(), QDate(2026, 4, 28));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 28일 (화)")));
    auto* dialog = qobject_cast<DayEventsDialog*>(topDialog());
    EXPECT_TRUE(waitUntil([&] { return dialog->rowTitles() == QStringList{"교생 실습"}; }));
}

// The round "내 일정 추가" button of a day's list: its glyph stands out from the accent fill in both themes,
// also after the theme changes under the open list.
TEST_F(CalendarScreenTest, TheDaysAddButtonShowsItsGlyphOnTheAccentInBothThemes) {
    openPage();
    DayEventsDialog::show(app.get(), QDate(2026, 4, 28));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 28일 (화)")));
    QAbstractButton* add = nullptr;
    // The add button is found by its accessible name among all buttons of the dialog.
    for (auto* button : topDialog()->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == QStringLiteral("내 일정 추가"))
            add = button;
    }
    ASSERT_NE(add, nullptr);
    // Both themes are checked on the same open dialog, so a theme change has to reach an
    // already-built button.
    for (const AppThemeMode mode : {AppThemeMode::dark, AppThemeMode::light}) {
        ASSERT_TRUE(switchTheme(mode));
        const QImage picture = add->grab().toImage();
        // The middle of the round button: its fill with the glyph on it.
        const QRect middle = picture.rect().adjusted(add->width() / 4, add->height() / 4, -add->width() / 4,
                                                     -add->height() / 4);
        // The most frequent colour of that square is taken as the fill; the glyph is the pixels
        // that stand out most from it.
        const QColor fill = test::mostCommonColour(picture.copy(middle));
        EXPECT_GE(test::strongestContrast(picture, middle, fill), ui::kLargeTextContrast)
            << themeModeName(mode).toStdString();
    }
}

TEST_F(CalendarScreenTest, NeighbourDaysIgnoreTapsAndTheChevronsPage) {
    openPage();
    // May 2 is a trailing day of the April grid; tapping it opens nothing and keeps the selection
    // on kToday.
    tapDay(QDate(2026, 5, 2));
    test::drainEvents();
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(selectedDay(), kToday);

    grid()->nextButton()->click();
    EXPECT_TRUE(waitUntil([&] { return grid()->titleText() == "2026년 5월"; }));
    // Paging stores the first of the new month at midnight as the focused month.
    EXPECT_EQ(container.read(focusedMonthProvider), QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    // One horizontal wheel notch, angle delta (120, 0), over the grid pages back from May to
    // April.
    QWheelEvent sideways(QPointF(50, 50), grid()->mapToGlobal(QPointF(50, 50)), {}, QPoint(120, 0),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid()->viewport(), &sideways);
    EXPECT_TRUE(waitUntil([&] { return grid()->titleText() == "2026년 4월"; }));
}

TEST_F(CalendarScreenTest, TheQuickAddMenuShowsInTheHeaderOnlyWhenNarrow) {
    // At 601 pixels wide the menu is hidden; at 600 it shows, so narrow means 600 or less.
    openPage(std::nullopt, {601, 800});
    EXPECT_TRUE(waitUntil([&] { return !screen()->quickAddMenu()->isVisible(); }));
    app->resize(600, 800);
    EXPECT_TRUE(waitUntil([&] { return screen()->quickAddMenu()->isVisible(); }));
    EXPECT_EQ(screen()->quickAddMenu()->toolTip(), "행사/공휴일 추가");
    app->resize(601, 800);
    EXPECT_TRUE(waitUntil([&] { return !screen()->quickAddMenu()->isVisible(); }));
}

TEST_F(CalendarScreenTest, TheDemoAccountDeletesNothing) {
    const cloud::AuthUser demo = cloud.signInDemo();
    // user and uid are set before seeding so seedSchedule writes under the demo account's year
    // path.
    user = demo;
    uid = demo.uid;
    seedSchedule("s1", QDate(2026, 4, 24), "체험 일정");
    openPageAs(demo);
    ASSERT_TRUE(cellShows(QDate(2026, 4, 24), {"체험 일정"}));
    tapDay(QDate(2026, 4, 24));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 24일 (금)")));
    click(QStringLiteral("삭제"));
    confirm(QStringLiteral("일정 삭제"));
    // The delete is refused with the demo guard's message and the schedule stays stored.
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(storedSchedules().size(), 1);
}

TEST_F(CalendarScreenTest, AFailedSaveSaysSoForSixSeconds) {
    openPage();
    tapDay(QDate(2026, 4, 20));
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
    editor()->titleField()->edit()->insert(QStringLiteral("회의"));
    // Makes the store's commit fail, so the add reaches its failure path.
    cloud.faults().failCommit(1);
    click(QStringLiteral("추가"));
    // startsWith allows the failure message to carry more text after its fixed start.
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(LocalScheduleActions::kSaveFailed); }));
    // The failure message is shown for the duration LocalScheduleActions sets for failures.
    EXPECT_EQ(ui::MessageBar::current(app.get())->durationMs(), LocalScheduleActions::kFailureMs);
    EXPECT_TRUE(storedSchedules().isEmpty());
}

TEST_F(CalendarScreenTest, TheListsAreRefreshedWhenThePageWentAwayDuringTheWrite) {
    openPage();
    // Keeps the upcoming-schedules provider listened to after the page goes, so its refresh can be
    // observed.
    const auto keep = container.listen(upcomingLocalSchedulesProvider, [](const auto&, const auto&) {});
    ASSERT_TRUE(
        waitUntil([&] { return container.read(upcomingLocalSchedulesProvider).currentValue().has_value(); }));
    tapDay(QDate(2026, 4, 20));
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 추가")));
    editor()->titleField()->edit()->insert(QStringLiteral("교직원 회의"));
    // Delays the commit by 800 ms so the page can be left before the write answers.
    cloud.faults().delayCommit(1, std::chrono::milliseconds(800));
    click(QStringLiteral("추가"));
    go(QStringLiteral("/settings"));  // the page goes while the write waits for its answer
    ASSERT_TRUE(reaches("/settings"));
    ASSERT_TRUE(waitUntil([&] { return app->findChild<CalendarScreen*>() == nullptr; }));
    // The write still finishes and the upcoming list refreshes to hold the new schedule.
    EXPECT_TRUE(waitUntil([&] {
        const auto upcoming = container.read(upcomingLocalSchedulesProvider).currentValue();
        return upcoming && upcoming->size() == 1;
    }));
    // No success message is shown once the page is gone.
    EXPECT_NE(messageBarText(), "일정이 추가되었어요");
}

TEST_F(CalendarScreenTest, EditingKeepsAnUnreadableColourAndTimesTheSchedule) {
    // Seeded as all-day with an unreadable colour and no times, to check what a plain save does to
    // each.
    seedSchedule(
        "s1", QDate(2026, 4, 27), "종일 연수", 9,
        {{"isAllDay", true}, {"colorHex", "zz"}, {"startTime", QVariant()}, {"endTime", QVariant()}});
    openPage();
    ASSERT_TRUE(cellShows(QDate(2026, 4, 27), {"종일 연수"}));
    tapDay(QDate(2026, 4, 27));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 27일 (월)")));
    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("내 일정 수정")));
    // An unreadable colour matches no swatch, so none is described as selected.
    for (QAbstractButton* swatch : editor()->colorPicker()->swatches())
        EXPECT_TRUE(swatch->accessibleDescription().isEmpty()) << swatch->accessibleName().toStdString();
    click(QStringLiteral("수정"));
    EXPECT_TRUE(showsMessage(QStringLiteral("일정이 수정되었어요")));
    const LocalSchedule saved = storedSchedules().first();
    // The unreadable colour is kept as stored, while saving turns the schedule timed from 9:00 on
    // its day.
    EXPECT_EQ(saved.colorHex, "zz");
    EXPECT_FALSE(saved.isAllDay);
    EXPECT_EQ(saved.startTime, QDateTime(QDate(2026, 4, 27), QTime(9, 0)));
}

TEST_F(CalendarScreenTest, TheDayDialogTurnsEmptyInPlaceAfterItsOnlyScheduleIsDeleted) {
    seedSchedule("s1", QDate(2026, 4, 24), "교내 연수");
    openPage();
    ASSERT_TRUE(cellShows(QDate(2026, 4, 24), {"교내 연수"}));
    DayEventsDialog::show(app.get(), QDate(2026, 4, 24));
    ASSERT_TRUE(dialogOpens(QStringLiteral("4월 24일 (금)")));
    auto* dialog = qobject_cast<DayEventsDialog*>(topDialog());
    ASSERT_TRUE(waitUntil([&] { return dialog->rowTitles() == QStringList{"교내 연수"}; }));
    click(QStringLiteral("삭제"));
    confirm(QStringLiteral("일정 삭제"));
    // The open dialog stays and turns to its empty state instead of closing.
    EXPECT_TRUE(waitUntil([&] { return dialog->showsEmptyState(); }));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_TRUE(storedSchedules().isEmpty());
}

TEST_F(CalendarScreenTest, MealsAreAskedForOnlyOnTheMealTabAndALateReplyStaysInItsMonth) {
    // The loopback NEIS service answers April's meal request after 800 ms and any other month at
    // once.
    neis.setHandler("/hub/mealServiceDietInfo", [](const test::RecordedRequest& request) {
        const QString from = request.queryValue("MLSV_FROM_YMD").value_or(QString());
        if (from.startsWith("202604")) {
            test::CannedReply reply = test::CannedReply::json(
                test::neisMealReply({test::neisMealRow("20260428", "2", "4월 카레")}));
            reply.delay = std::chrono::milliseconds(800);
            return reply;
        }
        return test::CannedReply::json(
            test::neisMealReply({test::neisMealRow("20260512", "2", "5월 비빔밥")}));
    });
    openPage(test::kCalendarSchool);
    test::drainEvents();
    QTest::qWait(200);
    // Opening the page on the schedule tab sends no meal request.
    EXPECT_TRUE(neis.requests().isEmpty());

    screen()->tabSelector()->chip(CalendarTab::meal)->click();
    ASSERT_TRUE(waitUntil([&] { return !neis.requests().isEmpty(); }));
    grid()->nextButton()->click();  // before April's reply
    EXPECT_TRUE(
        waitUntil([&] { return content().meals.value(QDate(2026, 5, 12)) == QStringList{"5월 비빔밥"}; }));
    QTest::qWait(1000);  // April's reply has come by now
    // Only May's meal is kept: April's late reply is dropped and the grid stays on May.
    EXPECT_EQ(content().meals.size(), 1);
    EXPECT_EQ(grid()->titleText(), "2026년 5월");
}

}  // namespace
}  // namespace quillory

namespace quillory {
namespace {

// The store of scripts/screenshot-calendar: a homeroom teacher with a school, holidays, events and own
// schedules in the real current month (the program shows the month of its own clock).
TEST_F(CalendarScreenTest, ScreenshotStore) {
    // Runs only when this variable names a target folder.
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    // Placed by week and weekday, so that the script's clicks find them in any month of five or six weeks.
    const QDate today = QDate::currentDate();
    const QDate month(today.year(), today.month(), 1);
    // Sunday on or before the first of the month: dayOfWeek is 1 for Monday to 7 for Sunday, and %
    // 7 makes Sunday 0, so a month starting on a Wednesday shows from 3 days earlier, and one
    // starting on a Sunday from its first.
    const QDate firstShown = month.addDays(-(month.dayOfWeek() % 7));
    // week counts from the first shown week, weekday from Sunday as 0.
    const auto day = [&](int week, int weekday) { return firstShown.addDays(week * 7 + weekday); };
    seedHoliday(QStringLiteral("개교기념일"), day(1, 1));
    seedEvent(QStringLiteral("학예회"), day(1, 5));
    seedEvent(QStringLiteral("교생 실습"), day(2, 1), day(2, 5));
    seedEvent(QStringLiteral("학부모 공개수업"), day(2, 3));
    seedSchedule("s1", day(1, 4), "학부모 상담", 14,
                 {{"location", "교무실"},
                  {"memo", "지난 학기 생활기록 확인, 상담 기록지 준비"},
                  {"colorHex", "#FFB5C5"}});
    seedSchedule("s2", day(3, 2), "동학년 협의회", 15,
                 {{"location", "3학년 연구실"}, {"colorHex", "#B5EBCD"}});
    seedSchedule("s3", day(3, 2), "교육과정 연수", 16, {{"colorHex", "#A4C9F5"}});
    // Four schedules on one day, ids s4 to s7, from 9:00 to 12:00 in the palette's first four
    // colours.
    for (int index = 0; index < 4; ++index) {
        seedSchedule(QStringLiteral("s%1").arg(4 + index), day(2, 3),
                     QStringLiteral("상담 %1").arg(index + 1), 9 + index,
                     {{"colorHex", EventColorPalette::entries().at(index).hex}});
    }
    seedSchedule("s8", day(3, 4), "체험학습 사전 답사", 13,
                 {{"location", "국립과천과학관"}, {"colorHex", "#FFEBB5"}});
    openPage(test::kCalendarSchool);
    // The app is torn down and events drained before the store's data folder is copied file by
    // file into the target.
    app.reset();
    test::drainEvents();
    const QDir from(cloud.dataFolder());
    ASSERT_TRUE(QDir(target).mkpath(QStringLiteral(".")));
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), QDir(target).filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
