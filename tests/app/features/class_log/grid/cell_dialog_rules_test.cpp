/*
 * Tests the pure rules behind the class-log cell dialog. One group covers its starting values,
 * taken from the request and the subject list. The other covers the day banner and whether "not
 * taught" is offered for a given day status. Every request shares one Tuesday, a grade-3 class
 * with six periods and the same three timetable cells, so only the period, the existing entry and
 * the day vary between cases.
 */
#include "app/features/class_log/utils/cell_dialog_rules.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::clearedEntry;
using test::logEntry;
using test::periodEvent;
using test::schoolEvent;
using test::timetableCell;

const QDate kTuesday(2026, 3, 3);

// Period 7 exceeds maxPeriods 6, which lets cases check that the 미술 cell at 7 is ignored.
ClassLogCellRequest request(int period, std::optional<ClassLogEntry> existing = std::nullopt) {
    ClassInfo info;
    info.grade = 3;
    info.maxPeriods = 6;
    return {.classInfo = info,
            .date = kTuesday,
            .period = period,
            .timetable = {timetableCell(2, 2, "국어", true), timetableCell(2, 7, "미술"),
                          timetableCell(3, 3, "수학")},
            .existing = std::move(existing)};
}

// Builds a minimal event day with one event, labelled by that event's title.
DayStatusInfo eventDay(const SchoolEvent& event) {
    DayStatusInfo day;
    day.status = DayStatus::event;
    day.events = {event};
    day.label = event.title;
    return day;
}

TEST(CellDialogRulesTest, StartingValues) {
    const QStringList subjects = {"국어", "수학"};
    struct Case {
        const char* name;
        ClassLogCellRequest request;
        QString subject;
        int start;
        int end;
        bool specialist;
        bool followsList;
    };
    ClassLogEntry saved = logEntry(kTuesday, 3, "과학");
    saved.unit = "1단원";
    // The entry sits on period 3, but the range 2 to 4 decides the dialog's periods.
    ClassLogCellRequest block = request(3, saved);
    block.rangeStart = 2;
    block.rangeEnd = 4;
    // Period 2 takes 국어 from the timetable and marks it as specialist time. A cleared entry falls
    // back to that same planned cell. Period 4 has nothing planned, so it takes the list's first
    // subject and sets subjectFromList.
    const QList<Case> cases = {
        {"planned specialist period", request(2), "국어", 2, 2, true, false},
        {"a block keeps its periods", block, "과학", 2, 4, false, false},
        {"a cleared period starts from the timetable", request(2, clearedEntry(kTuesday, 2)), "국어", 2, 2,
         true, false},
        {"nothing planned takes the list's first", request(4), "국어", 4, 4, false, true},
        {"the timetable above the class's periods is ignored", request(7), "국어", 7, 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellDialogStart start = cellDialogStart(c.request, subjects);
        EXPECT_EQ(start.subject, c.subject);
        EXPECT_EQ(start.startPeriod, c.start);
        EXPECT_EQ(start.endPeriod, c.end);
        EXPECT_EQ(start.isSpecialistTime, c.specialist);
        EXPECT_EQ(start.subjectFromList, c.followsList);
    }
    EXPECT_EQ(cellDialogStart(block, subjects).unit, "1단원");
}

// "Not taught" is offered for a planned period, for any period of an all-day event, on the event's
// own period and on a holiday. It is refused for an extra period, for a cleared entry and for an
// empty normal period. A period event adds a banner only on its own period, and a holiday's banner
// says the hours are not counted.
TEST(CellDialogRulesTest, BannerAndNotTaughtByDay) {
    const SchoolEvent allDay = schoolEvent("운동회", kTuesday);
    const SchoolEvent third = periodEvent("현장학습", kTuesday, {{3, "체육"}});
    DayStatusInfo holiday;
    holiday.status = DayStatus::holiday;
    holiday.label = QStringLiteral("삼일절");
    struct Case {
        const char* name;
        ClassLogCellRequest request;
        DayStatusInfo day;
        std::optional<QString> banner;
        bool notTaught;
    };
    const QList<Case> cases = {
        {"a normal empty period offers nothing", request(4), DayStatusInfo::normalDay(), std::nullopt, false},
        {"a planned period can be marked", request(2), DayStatusInfo::normalDay(), std::nullopt, true},
        {"an all-day event", request(4), eventDay(allDay),
         "이 날은 운동회입니다 — 입력하면 시수에 포함됩니다", true},
        {"another period of a one-period event", request(4), eventDay(third), std::nullopt, false},
        {"the event's period", request(3), eventDay(third),
         "이 날은 현장학습입니다 — 입력하면 시수에 포함됩니다", true},
        {"a holiday", request(2), holiday, "이 날은 삼일절입니다 — 시수 통계에 포함되지 않습니다", true},
        {"an extra period has neither", request(7, logEntry(kTuesday, 7, "미술")), eventDay(allDay),
         std::nullopt, false},
        {"a cleared period is undone, not marked", request(2, clearedEntry(kTuesday, 2)),
         DayStatusInfo::normalDay(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dayBannerText(c.request, c.day), c.banner);
        EXPECT_EQ(offersNotTaught(c.request, c.day), c.notTaught);
    }
    // A single period prints alone, and a range joins its two ends with a tilde.
    EXPECT_EQ(periodsText(2, 2), "2교시");
    EXPECT_EQ(periodsText(2, 4), "2~4교시");
}

}  // namespace
}  // namespace quillory
