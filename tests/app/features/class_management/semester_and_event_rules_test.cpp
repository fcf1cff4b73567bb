/*
 * Checks the date and event-editing rules. They cover semester date validation, the summary and
 * vacation texts derived from SemesterDates, range picking that keeps the start no later than the
 * end, and clamping a quick-add day into the date picker's range. They also cover the event
 * editor's timetable map, its subject choices, the periods it saves, and the SchoolEvent an edit
 * produces. The helpers cell and storedEvent build timetable entries and a stored event that spans
 * several days.
 */
#include "app/features/class_management/services/quick_event_add_actions.h"
#include "app/features/class_management/utils/event_editor_rules.h"
#include "app/features/class_management/utils/semester_dates.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A semester may start and end on one day, but semester 2 must start strictly after semester 1
// ends. When several rules break, only the first message comes back: in the last case, semester
// 1's end and semester 2's start both break, and semester 1's message is returned.
TEST(SemesterDatesTest, ValidationGivesTheFirstBrokenRuleOnly) {
    const QDate march(2026, 3, 2);
    const QDate july(2026, 7, 18);
    const struct {
        const char* name;
        SemesterDates dates;
        std::optional<QString> expected;
    } cases[] = {
        {"defaults", SemesterDates::defaultsFor(2026), std::nullopt},
        {"one-day semesters", {march, march, july, july}, std::nullopt},
        {"semester 2 the day after", {march, july, july.addDays(1), QDate(2026, 12, 31)}, std::nullopt},
        {"semester 2 on semester 1's last day",
         {march, july, july, QDate(2026, 12, 31)},
         QStringLiteral("2학기 시작일은 1학기 종료일 이후여야 해요")},
        {"semester 1 ends before it starts",
         {july, march, QDate(2026, 8, 26), QDate(2026, 12, 31)},
         QStringLiteral("1학기 종료일은 1학기 시작일 이후여야 해요")},
        {"semester 2 ends before it starts",
         {march, july, QDate(2026, 12, 31), QDate(2026, 8, 26)},
         QStringLiteral("2학기 종료일은 2학기 시작일 이후여야 해요")},
        {"first and third broken",
         {july, march, QDate(2026, 3, 1), QDate(2026, 12, 31)},
         QStringLiteral("1학기 종료일은 1학기 시작일 이후여야 해요")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validateSemesterDates(c.dates.semester1Start, c.dates.semester1End, c.dates.semester2Start,
                                        c.dates.semester2End),
                  c.expected)
            << c.name;
    }
}

TEST(SemesterDatesTest, SummaryAndVacationChipsFollowTheWorkingDates) {
    SemesterDates dates = SemesterDates::defaultsFor(2026);
    // The summary picks the semester that holds the given day: a day in April gives semester 1, a
    // day in October gives semester 2.
    EXPECT_EQ(semesterSummary(2026, dates, QDate(2026, 4, 10)), QStringLiteral("2026년 1학기 3/2~7/18"));
    EXPECT_EQ(semesterSummary(2026, dates, QDate(2026, 10, 1)), QStringLiteral("2026년 2학기 8/26~12/31"));
    EXPECT_EQ(summerVacationText(dates), QStringLiteral("여름방학 2026-07-19~2026-08-25"));
    EXPECT_EQ(winterVacationText(dates), QStringLiteral("겨울방학 2027-01-01~2027-02-28"));

    // Summer runs from the day after semester 1 ends to the day before semester 2 starts. Winter
    // starts the day after semester 2 ends, while its last day stays the same when that end moves.
    dates.semester1End = QDate(2026, 7, 24);
    dates.semester2End = QDate(2027, 1, 8);
    EXPECT_EQ(summerVacationText(dates), QStringLiteral("여름방학 2026-07-25~2026-08-25"));
    EXPECT_EQ(winterVacationText(dates), QStringLiteral("겨울방학 2027-01-09~2027-02-28"));
}

TEST(SemesterDatesTest, APickedDayPushesTheOtherEndOfTheRange) {
    QDate start(2026, 5, 4);
    QDate end(2026, 5, 8);
    // Picking a start inside the range keeps the end. Picking past the end pulls the end to the
    // same day, and pickRangeEnd before the start pulls the start back likewise.
    pickRangeStart(start, end, QDate(2026, 5, 6));
    EXPECT_EQ(std::pair(start, end), std::pair(QDate(2026, 5, 6), QDate(2026, 5, 8)));
    pickRangeStart(start, end, QDate(2026, 5, 12));
    EXPECT_EQ(std::pair(start, end), std::pair(QDate(2026, 5, 12), QDate(2026, 5, 12)));
    pickRangeEnd(start, end, QDate(2026, 5, 1));
    EXPECT_EQ(std::pair(start, end), std::pair(QDate(2026, 5, 1), QDate(2026, 5, 1)));

    const DateRange labelled{QDateTime(QDate(2026, 5, 1), QTime(0, 0)),
                             QDateTime(QDate(2026, 5, 1), QTime(0, 0)), QStringLiteral("재량휴업")};
    // The label is added in parentheses only when present.
    EXPECT_EQ(extraVacationText(labelled), QStringLiteral("2026-05-01 ~ 2026-05-01 (재량휴업)"));
    EXPECT_EQ(extraVacationText({labelled.startDate, labelled.endDate, std::nullopt}),
              QStringLiteral("2026-05-01 ~ 2026-05-01"));
}

// A day before the picker's range moves to its first day, a day after it moves to its last day,
// and a day inside stays as it is.
TEST(QuickEventAddActionsTest, ClampsTheInitialDayIntoThePickersRange) {
    const struct {
        QDate day;
        QDate expected;
    } cases[] = {
        {QDate(2019, 12, 30), QDate(2020, 1, 1)},
        {QDate(2051, 3, 1), QDate(2051, 2, 28)},
        {QDate(2026, 5, 5), QDate(2026, 5, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickEventAddActions::clampToPickerRange(c.day), c.expected)
            << c.day.toString().toStdString();
}

TimetableEntry cell(int weekday, int period, const QString& subject) {
    // Designated initializers leave every other TimetableEntry field at its default.
    return TimetableEntry{.weekday = weekday, .period = period, .subject = subject};
}

TEST(EventEditorRulesTest, TimetableMapAndSubjectChoices) {
    // The second argument, 6, is the last period kept: entries beyond it are dropped, and a later
    // entry for the same slot replaces the earlier one.
    const EventTimetableMap map = eventTimetableMap(
        {cell(1, 1, "국어"), cell(1, 2, "수학"), cell(3, 1, "과학"), cell(1, 1, "체육"), cell(1, 7, "음악")},
        6);
    EXPECT_EQ(timetableSubjectAt(map, 1, 1), std::optional<QString>("체육"));  // the later cell wins
    EXPECT_EQ(timetableSubjectAt(map, 1, 7), std::nullopt);                    // beyond the limit
    EXPECT_EQ(timetableSubjectAt(map, 6, 1), std::nullopt);                    // Saturday
    // Each subject appears once, and the replaced subject is gone from the list.
    EXPECT_EQ(timetableSubjects(map, 6), (QStringList{"체육", "수학", "과학"}));

    // The options list the timetable's subjects first, then new, non-blank subjects from the first
    // list, then the current subject. Duplicates and blanks are dropped.
    EXPECT_EQ(eventSubjectOptions({"수학", "", "코딩"}, QStringLiteral("미술"), {"체육", "수학", " "}),
              (QStringList{"체육", "수학", "코딩", "미술"}));
    EXPECT_TRUE(eventSubjectOptions({}, std::nullopt, {}).isEmpty());
}

// Inputs are indexed from 0 and periods counted from 1. With "allDay", a period within the limit
// is saved if it is ticked, has a subject, or has non-blank content, which gives 1, 2 and 4. With
// "periods", only ticked periods within the limit are saved.
TEST(EventEditorRulesTest, PeriodsToSaveByScope) {
    EventPeriodInputs inputs;
    inputs.ticked[0] = true;
    inputs.subjects[1] = QStringLiteral("수학");
    inputs.contents[2] = QStringLiteral("  ");
    inputs.contents[3] = QStringLiteral("발표");
    inputs.ticked[6] = true;  // period 7, beyond the six shown
    EXPECT_EQ(eventPeriodsToSave(inputs, 6, QStringLiteral("allDay")), (QList<int>{1, 2, 4}));
    EXPECT_EQ(eventPeriodsToSave(inputs, 6, QStringLiteral("periods")), (QList<int>{1}));
    EXPECT_EQ(eventPeriodsToSave(inputs, 7, QStringLiteral("periods")), (QList<int>{1, 7}));
}

// A stored multi-day event that counts no hours and has a memo. Period 2 was filled from the
// timetable; period 7 was entered by hand.
SchoolEvent storedEvent() {
    SchoolEvent event;
    event.id = QStringLiteral("event_20260504_abcdef12");
    event.title = QStringLiteral("수학여행");
    event.date = QDate(2026, 5, 4);
    event.endDate = QDate(2026, 5, 6);
    event.category = QStringLiteral("시수외");
    event.affectsHours = false;
    event.memo = QStringLiteral("버스 2대");
    event.periodDetails = {EventPeriodDetail{2, QStringLiteral("국어"), QStringLiteral("수학여행"),
                                             std::nullopt, QStringLiteral("timetable")},
                           EventPeriodDetail{7, QStringLiteral("음악"), QStringLiteral("수학여행"),
                                             QStringLiteral("합창"), QStringLiteral("manual")}};
    return event;
}

// Editing moves the event to a new day, and the end date shifts by the same number of days. Fields
// the editor does not show are kept. Each ticked period is rebuilt from the inputs: one with a
// subject is marked as timetable, one without a subject but with trimmed content is marked as
// manual.
TEST(EventEditorRulesTest, AnEditKeepsWhatTheEditorDoesNotShow) {
    const EventTimetableMap wednesday = eventTimetableMap({cell(3, 1, "국어"), cell(3, 2, "수학")}, 6);
    EventPeriodInputs inputs;
    inputs.ticked[0] = true;
    inputs.subjects[0] = QStringLiteral("국어");  // the timetable's subject of the new day (a Wednesday)
    inputs.ticked[1] = true;                      // "시간표 과목 그대로": no subject
    inputs.contents[1] = QStringLiteral(" 체험 ");
    const SchoolEvent edited = editedSchoolEvent(storedEvent(), QDate(2026, 5, 6), QStringLiteral("현장학습"),
                                                 QStringLiteral("periods"), inputs, 6, wednesday);
    EXPECT_EQ(edited.id, storedEvent().id);
    EXPECT_EQ(edited.title, QStringLiteral("현장학습"));
    EXPECT_EQ(edited.date, QDate(2026, 5, 6));
    EXPECT_EQ(edited.endDate, std::optional(QDate(2026, 5, 8)));  // moved by the same two days
    EXPECT_EQ(edited.category, QStringLiteral("시수외"));
    EXPECT_FALSE(edited.affectsHours);
    EXPECT_EQ(edited.memo, std::optional<QString>("버스 2대"));
    ASSERT_EQ(edited.periodDetails.size(), 3);
    EXPECT_EQ(edited.periodDetails[0],
              (EventPeriodDetail{1, QStringLiteral("국어"), QStringLiteral("현장학습"), std::nullopt,
                                 QStringLiteral("timetable")}));
    EXPECT_EQ(edited.periodDetails[1], (EventPeriodDetail{2, std::nullopt, QStringLiteral("현장학습"),
                                                          QStringLiteral("체험"), QStringLiteral("manual")}));
    // Period 7 lies beyond the six shown: kept, with the new title.
    EXPECT_EQ(edited.periodDetails[2],
              (EventPeriodDetail{7, QStringLiteral("음악"), QStringLiteral("현장학습"),
                                 QStringLiteral("합창"), QStringLiteral("manual")}));
}

TEST(EventEditorRulesTest, ANewEventIsAnHourCountingEventWithAnIdOfItsDayAndTitle) {
    // With no stored event, the id comes from SchoolEvent::buildId of the day and title. An
    // "allDay" scope with empty inputs saves no period details.
    const SchoolEvent event = editedSchoolEvent(std::nullopt, QDate(2026, 5, 15), QStringLiteral("운동회"),
                                                QStringLiteral("allDay"), {}, 6, {});
    EXPECT_EQ(event.id, SchoolEvent::buildId(QDate(2026, 5, 15), QStringLiteral("운동회")));
    EXPECT_EQ(event.category, QStringLiteral("행사"));
    EXPECT_TRUE(event.affectsHours);
    EXPECT_EQ(event.endDate, std::nullopt);
    EXPECT_EQ(event.memo, std::nullopt);
    EXPECT_TRUE(event.periodDetails.isEmpty());
}

}  // namespace
}  // namespace quillory
