/*
 * Checks calendar rules that need no widgets or network: the month grid's layout and hit testing,
 * the status labels of a day, how a cell's slots are shared between labels and schedules, and how
 * a schedule's start and end move. It also covers hex colour parsing, and the text and order of
 * day, picker and meal lists. Each test builds plain values, calls one rule function or model, and
 * compares results, mostly through a table of cases whose failing row is named by SCOPED_TRACE.
 */
#include "app/features/calendar/utils/day_labels.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/calendar/utils/event_color_palette.h"
#include "app/features/calendar/utils/month_grid_model.h"
#include "app/features/calendar/utils/schedule_times.h"

#include <QSet>

#include <gtest/gtest.h>

namespace quillory {
namespace {

QDateTime at(const QDate& day, int hour = 0, int minute = 0) {
    return QDateTime(day, QTime(hour, minute));
}

TEST(MonthGridModelTest, EveryMonthOfTheRangeIsWholeSundayFirstWeeks) {
    // The grid offers only months within the picker's school date range.
    const ui::PickerRange range = ui::PickerRange::schoolDates();
    int months = 0;
    // Walks every month from January 2020 to the range's last month, counting them for the final
    // check.
    for (QDate month(2020, 1, 1); month <= range.last; month = month.addMonths(1), ++months) {
        SCOPED_TRACE(month.toString(Qt::ISODate).toStdString());
        // The model is built from the 10th and must still report the month's first day.
        const MonthGridModel model(month.addDays(9), QDate(2026, 4, 15));
        ASSERT_EQ(model.month(), month);
        QSet<QDate> weeks;
        // The expected row count is the number of distinct week starts. Here dayOfWeek % 7 makes
        // Sunday 0, so a Wednesday (3) steps back 3 days to its Sunday.
        for (QDate day = month; day.month() == month.month(); day = day.addDays(1))
            weeks.insert(day.addDays(-(day.dayOfWeek() % 7)));
        EXPECT_EQ(model.rowCount(), weeks.size());
        // Column 0 is always Sunday, which Qt numbers 7.
        EXPECT_EQ(model.dayAt({0, 0}).date.dayOfWeek(), 7);
        int inMonth = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < MonthGridModel::kColumns; ++column) {
                const MonthGridDay day = model.dayAt({row, column});
                // cellOf must invert dayAt for every cell, including days of the neighbouring
                // months.
                EXPECT_EQ(model.cellOf(day.date), (ui::GridCell{row, column}));
                EXPECT_EQ(day.inRange, day.date >= range.first && day.date <= range.last);
                // A day can be tapped only when it is both in the shown month and in the range.
                EXPECT_EQ(day.tappable(), day.inMonth && day.inRange);
                inMonth += day.inMonth;
            }
        }
        EXPECT_EQ(inMonth, month.daysInMonth());
        // Navigation stops at the range edges: no previous month from the first, no next month
        // past the last.
        EXPECT_EQ(model.previousMonth(),
                  month == range.first ? std::nullopt : std::optional(month.addMonths(-1)));
        EXPECT_EQ(model.nextMonth(),
                  month.addMonths(1) > range.last ? std::nullopt : std::optional(month.addMonths(1)));
    }
    EXPECT_EQ(months, 31 * 12 + 2);  // January 2020 through February 2051
}

TEST(MonthGridModelTest, EdgesOfTheRangeAndShortMonths) {
    // February 2026 starts on a Sunday and has 28 days, so it fills exactly 4 rows. August 2026
    // starts on a Saturday, so 1 day plus 30 days across 5 more rows makes 6.
    EXPECT_EQ(MonthGridModel(QDate(2026, 2, 14), {}).rowCount(), 4);
    EXPECT_EQ(MonthGridModel(QDate(2026, 8, 1), {}).rowCount(), 6);

    // A date before the range clamps to January 2020, which starts on a Wednesday. Row 0 therefore
    // opens with 29 to 31 December, all outside the range and not tappable.
    const MonthGridModel first(QDate(2019, 12, 20), {});  // before the range: its first month
    EXPECT_EQ(first.month(), QDate(2020, 1, 1));
    for (int column = 0; column < 3; ++column) {
        const MonthGridDay december = first.dayAt({0, column});
        EXPECT_EQ(december.date, QDate(2019, 12, 29 + column));
        EXPECT_FALSE(december.inRange);
        EXPECT_FALSE(december.tappable());
    }
    EXPECT_FALSE(first.previousMonth());

    // A date past the range clamps to February 2051. The March days trailing on its last row are
    // on the grid but outside both the range and the month.
    const MonthGridModel last(QDate(2060, 5, 5), {});
    EXPECT_EQ(last.month(), QDate(2051, 2, 1));
    EXPECT_FALSE(last.nextMonth());
    const MonthGridDay march = last.dayAt(*last.cellOf(QDate(2051, 3, 1)));
    EXPECT_FALSE(march.inRange);
    EXPECT_FALSE(march.inMonth);
}

TEST(MonthGridModelTest, TodayAndHitTesting) {
    const MonthGridModel model(QDate(2026, 4, 1), QDate(2026, 4, 15));
    EXPECT_TRUE(model.dayAt(*model.cellOf(QDate(2026, 4, 15))).today);
    EXPECT_FALSE(model.dayAt(*model.cellOf(QDate(2026, 4, 16))).today);
    const QRectF body(10, 20, 700, 500);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < MonthGridModel::kColumns; ++column) {
            // The centre of every cell must map back to that same cell.
            const QRectF rect = model.cellRect({row, column}, body);
            EXPECT_EQ(model.cellAt(rect.center(), body), (ui::GridCell{row, column}));
        }
    }
    // A point outside the body rectangle yields no cell.
    EXPECT_FALSE(model.cellAt(QPointF(5, 5), body));
    // A point just inside the bottom-right corner belongs to the last row's Saturday column.
    EXPECT_EQ(model.cellAt(body.bottomRight() - QPointF(0.1, 0.1), body),
              (ui::GridCell{model.rowCount() - 1, 6}));
}

class DayLabelsTest : public ::testing::Test {
protected:
    // The gaps between the two semesters form the summer and winter vacations. The second and
    // third extra vacations overlap from 13 to 15 May.
    static SemesterSettings semester() {
        SemesterSettings settings;
        settings.semester1Start = at(QDate(2026, 3, 2));
        settings.semester1End = at(QDate(2026, 7, 17));
        settings.semester2Start = at(QDate(2026, 8, 17));
        settings.semester2End = at(QDate(2027, 1, 8));
        // The first extra vacation has no label, so the label must come from a default.
        settings.extraVacations = {
            {at(QDate(2026, 5, 4)), at(QDate(2026, 5, 6)), std::nullopt},
            {at(QDate(2026, 5, 11)), at(QDate(2026, 5, 15)), QStringLiteral("재량휴업")},
            {at(QDate(2026, 5, 13)), at(QDate(2026, 5, 20)), QStringLiteral("학교장재량")}};
        return settings;
    }
    // Id and title are both the given text, so the events in the tables differ only by title and
    // dates.
    static SchoolEvent event(const QString& title, QDate date, std::optional<QDate> end = std::nullopt) {
        SchoolEvent made;
        made.id = title;
        made.title = title;
        made.date = date;
        made.endDate = end;
        return made;
    }
    using Labels = QList<StatusLabel>;
    static StatusLabel holiday(const QString& text) { return {text, StatusLabelKind::holiday}; }
    static StatusLabel vacation(const QString& text) { return {text, StatusLabelKind::vacation}; }
    static StatusLabel eventLabel(const QString& text) { return {text, StatusLabelKind::event}; }
};

TEST_F(DayLabelsTest, HolidayThenVacationThenEventsAtMostTwo) {
    const QList<SchoolEvent> events{
        event("운동회", QDate(2026, 4, 15)), event("학부모 상담", QDate(2026, 4, 13), QDate(2026, 4, 17)),
        event("현장학습", QDate(2026, 4, 15)), event("방학식", QDate(2026, 8, 15)),
        // began long before the month and still runs
        event("교생 실습", QDate(2026, 2, 20), QDate(2026, 4, 30))};
    const QList<CustomHoliday> holidays{{"holiday_20260420", "개교기념일", QDate(2026, 4, 20), {}},
                                        {"holiday_20260301", "학교 휴일", QDate(2026, 3, 1), {}}};
    // A day lists a holiday, then a vacation, then events in list order, with at most two labels.
    // On 15 April four events cover the day, spanning ones included, and only the first two listed
    // are kept.
    const struct {
        QDate day;
        Labels expected;
    } cases[] = {
        {QDate(2026, 8, 15), {holiday("광복절"), vacation("여름방학")}},  // the event of that day has no room
        {QDate(2026, 4, 15),
         {eventLabel("운동회"), eventLabel("학부모 상담")}},  // three events: the first two
        {QDate(2026, 4, 21), {eventLabel("교생 실습")}},
        {QDate(2026, 4, 20), {holiday("개교기념일"), eventLabel("교생 실습")}},
        {QDate(2026, 3, 1), {holiday("학교 휴일"), eventLabel("교생 실습")}},  // the school's name wins
        {QDate(2026, 5, 6), {vacation("추가방학")}},   // an extra vacation without a label
        {QDate(2026, 5, 13), {vacation("재량휴업")}},  // overlapping: the first one stored
        {QDate(2026, 5, 5), {holiday("어린이날"), vacation("추가방학")}},
        {QDate(2027, 1, 20), {vacation("겨울방학")}},
        {QDate(2026, 7, 17), {}},  // the last day of semester 1
        {QDate(2026, 5, 7), {}},
    };
    for (const auto& [day, expected] : cases) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(dayStatusLabels(day, holidays, events, semester()), expected);
    }
    // Without semester settings there are no vacations.
    EXPECT_EQ(dayStatusLabels(QDate(2026, 8, 15), holidays, events, std::nullopt),
              (Labels{holiday("광복절"), eventLabel("방학식")}));

    // Built for the month of the given day: April's entries are keyed by date, 30 of them, and no
    // May date appears.
    const auto april = buildDayStatusLabels(QDate(2026, 4, 9), holidays, events, semester());
    EXPECT_EQ(april.value(QDate(2026, 4, 1)), Labels{eventLabel("교생 실습")});
    EXPECT_FALSE(april.contains(QDate(2026, 5, 1)));
    EXPECT_EQ(april.size(), 30);
}

TEST(CellSlotsTest, LabelsTakeRoomFromSchedules) {
    const struct {
        int labels;
        int schedules;
        CellSlots expected;
    } cases[] = {
        {0, 1, {0, 1, 0, 2, 3}}, {0, 2, {0, 2, 0, 1, 1}}, {1, 1, {1, 1, 0, 1, 1}}, {0, 5, {0, 3, 2, 1, 1}},
        {2, 4, {2, 1, 3, 1, 1}}, {2, 0, {2, 0, 0, 1, 1}}, {0, 0, {0, 0, 0, 1, 1}},
    };
    for (const auto& [labels, schedules, expected] : cases) {
        SCOPED_TRACE(testing::Message() << labels << " labels, " << schedules << " schedules");
        // The first field always equals the label count. The second and third split the schedules:
        // 5 without labels become 3 and 2, and 4 beside 2 labels become 1 and 3. The last two
        // fields are 1 and 1, except for a lone schedule with no labels, where they are 2 and 3.
        EXPECT_EQ(cellSlots(labels, schedules), expected);
    }
}

TEST(ScheduleTimesTest, StartAndEndRules) {
    const QDate day(2026, 4, 15);
    // With no stored schedule, the times default to 9:00 to 10:00 on the given day.
    const ScheduleTimes fresh = ScheduleTimes::initial(day, std::nullopt);
    EXPECT_EQ(fresh, (ScheduleTimes{at(day, 9), at(day, 10)}));

    LocalSchedule stored;
    stored.date = at(day);
    // A stored schedule's own date wins over the day argument, and without stored times it gets
    // the same 9 to 10 defaults.
    EXPECT_EQ(ScheduleTimes::initial(QDate(2030, 1, 1), stored), fresh);  // the schedule's day counts
    stored.startTime = at(day, 14, 30);
    // A stored start with no end gets an end one hour later; a stored end is used as it is.
    EXPECT_EQ(ScheduleTimes::initial(day, stored), (ScheduleTimes{at(day, 14, 30), at(day, 15, 30)}));
    stored.endTime = at(day, 14, 45);
    EXPECT_EQ(ScheduleTimes::initial(day, stored), (ScheduleTimes{at(day, 14, 30), at(day, 14, 45)}));

    // Moving the start keeps the end when it is not before the new start (9:30 keeps 10:00, and
    // 10:00 keeps 10:00). Otherwise the end becomes start plus one hour, so 11:00 gives 12:00.
    EXPECT_EQ(fresh.withStartTime(QTime(11, 0)), (ScheduleTimes{at(day, 11), at(day, 12)}));
    EXPECT_EQ(fresh.withStartTime(QTime(9, 30)), (ScheduleTimes{at(day, 9, 30), at(day, 10)}));
    EXPECT_EQ(fresh.withStartTime(QTime(10, 0)), (ScheduleTimes{at(day, 10), at(day, 10)}));  // equal stays
    // Start plus one hour can cross midnight: 23:30 gives 0:30 on the next day. Later edits keep
    // the end on that next day.
    const ScheduleTimes late = fresh.withStartTime(QTime(23, 30));
    EXPECT_EQ(late, (ScheduleTimes{at(day, 23, 30), at(day.addDays(1), 0, 30)}));
    EXPECT_EQ(late.withEndTime(QTime(11, 0)), (ScheduleTimes{at(day, 23, 30), at(day.addDays(1), 11)}));
    EXPECT_EQ(late.withStartTime(QTime(8, 0)).end, at(day.addDays(1), 0, 30));  // the end keeps its day

    // An end before the start on the same day is refused, while an end equal to the start is
    // accepted.
    EXPECT_FALSE(fresh.withEndTime(QTime(8, 0)));
    EXPECT_EQ(fresh.withEndTime(QTime(9, 0)), (ScheduleTimes{at(day, 9), at(day, 9)}));
}

TEST(EventColorPaletteTest, ParsesHexadecimalDigitsOnly) {
    const QColor lavender(0xD5, 0xB5, 0xEB);
    // Besides the commented rows, the table shows that "#FF" reads as blue 255 with zero red and
    // green. A second "#", a sign, a leading space or a non-hex digit is rejected, and an empty
    // string, a lone "#" or no text at all gives no colour.
    const struct {
        std::optional<QString> text;
        std::optional<QColor> expected;
    } cases[] = {
        {QStringLiteral("#D5B5EB"), lavender},
        {QStringLiteral("D5B5EB"), lavender},
        {QStringLiteral("#d5b5eb"), lavender},
        {QStringLiteral("#80D5B5EB"), lavender},  // an alpha byte in front is lost
        {QStringLiteral("D5B5#EB"), lavender},    // the first "#" wherever it stands
        {QStringLiteral("#FF"), QColor(0, 0, 0xFF)},
        {QStringLiteral("##D5B5EB"), std::nullopt},
        {QStringLiteral("#GGGGGG"), std::nullopt},
        {QStringLiteral("+D5B5EB"), std::nullopt},
        {QStringLiteral(" D5B5EB"), std::nullopt},
        {QStringLiteral("#"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.value_or(QStringLiteral("(none)")).toStdString());
        const auto parsed = EventColorPalette::parse(text);
        EXPECT_EQ(parsed, expected);
        if (parsed) {
            // Parsed colours are always fully opaque, even when the text carried an alpha byte.
            EXPECT_EQ(parsed->alpha(), 255);
        }
    }
    // Every palette entry must parse, and the entry at index 5 must be the default colour.
    for (const EventColorPalette::Entry& entry : EventColorPalette::entries())
        EXPECT_TRUE(EventColorPalette::parse(entry.hex)) << entry.label.toStdString();
    EXPECT_EQ(EventColorPalette::entries().at(5).hex, EventColorPalette::kDefaultHex);
}

TEST(DayListsTest, PickerSubtitles) {
    LocalSchedule schedule;
    schedule.date = at(QDate(2026, 4, 15));
    // A schedule with only a date, isAllDay not set and no times, shows the all-day text.
    EXPECT_EQ(scheduleSubtitle(schedule), "종일");  // stored without isAllDay
    schedule.isAllDay = false;
    schedule.startTime = at(QDate(2026, 4, 15), 9);
    EXPECT_EQ(scheduleSubtitle(schedule), "종일");  // no end
    schedule.endTime = at(QDate(2026, 4, 15), 10);
    schedule.location = QStringLiteral("  교무실 ");
    // A timed schedule shows "HH:mm ~ HH:mm" and then its location, trimmed of surrounding spaces,
    // after " · ".
    EXPECT_EQ(scheduleSubtitle(schedule), "09:00 ~ 10:00 · 교무실");
    schedule.isAllDay = true;
    schedule.location = QStringLiteral("   ");
    EXPECT_EQ(scheduleSubtitle(schedule), "종일");
}

TEST(DayListsTest, DayDialogEntriesSortedByStart) {
    const QDate day(2026, 4, 15);
    const QList<CalendarEvent> localEvents{
        {"연수", at(day, 10), at(day, 10), std::nullopt, std::nullopt, false, std::nullopt},
        {"회의", at(day, 9), at(day, 9, 50), std::nullopt, std::nullopt, false, std::nullopt},
        {"다른 날", at(day.addDays(1), 9), at(day.addDays(1), 9), std::nullopt, std::nullopt, false,
         std::nullopt}};
    LocalSchedule early;
    early.id = "early";
    early.title = "아침 상담";
    early.date = at(day);
    early.isAllDay = false;
    early.startTime = at(day, 8);
    early.endTime = at(day, 8, 30);
    // Local events and schedules are merged, filtered to the day and sorted by start. The 8:00
    // schedule comes first, then the 9:00 meeting, then the 10:00 event, and the next day's event
    // is dropped.
    const QList<DayEventEntry> entries = dayEntries(day, localEvents, {early});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].event.title, "아침 상담");
    EXPECT_EQ(entries[0].kind, DayEventEntry::Kind::schedule);
    EXPECT_EQ(entries[1].event.title, "회의");
    // A start equal to the end is still printed as a range.
    EXPECT_EQ(entryTimeText(entries[2].event), "10:00 ~ 10:00");
    LocalSchedule allDay;
    allDay.date = at(day);
    // A schedule with only a date converts to an all-day event.
    EXPECT_EQ(entryTimeText(localScheduleAsEvent(allDay)), "종일");
}

TEST(DayListsTest, MealsShownAndGridLunches) {
    const QDate day(2026, 4, 15);
    const NeisMeal dinner{at(day), MealType::dinner, {"카레"}, std::nullopt, std::nullopt};
    const NeisMeal emptyLunch{at(day), MealType::lunch, {}, 650.4, std::nullopt};
    const NeisMeal breakfast{at(day), MealType::breakfast, {"죽", "김치"}, 650.4, std::nullopt};
    // Meals without dishes are dropped and the rest are sorted by type, so breakfast comes before
    // dinner even when given after it.
    const QList<NeisMeal> shown = mealsToShow({dinner, emptyLunch, breakfast});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].type, MealType::breakfast);
    EXPECT_EQ(shown[1].type, MealType::dinner);
    EXPECT_TRUE(mealsToShow({emptyLunch}).isEmpty());
    // Calories are rounded to the nearest whole number: 650.4 gives 650 and 612.6 gives 613.
    EXPECT_EQ(caloriesText(650.4), "650 kcal");
    EXPECT_EQ(caloriesText(612.6), "613 kcal");

    const NeisMeal lunch{
        at(day.addDays(1)), MealType::lunch, {"비빔밥", "미역국"}, std::nullopt, std::nullopt};
    // A day gets grid text only when it has a lunch, and that day's text is its lunch dishes. The
    // first day's lunch has no dishes, so it shows the single word "급식". The third day has only a
    // breakfast, so it gets no entry.
    const auto texts = mealTextsByDay({dinner, emptyLunch, breakfast, lunch,
                                       NeisMeal{at(day.addDays(2)), MealType::breakfast, {"빵"}, {}, {}}});
    EXPECT_EQ(texts.value(day), QStringList{"급식"});
    EXPECT_EQ(texts.value(day.addDays(1)), (QStringList{"비빔밥", "미역국"}));
    EXPECT_FALSE(texts.contains(day.addDays(2)));
}

}  // namespace
}  // namespace quillory
