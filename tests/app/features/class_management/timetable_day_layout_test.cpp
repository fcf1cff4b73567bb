/*
 * Tests how a day of timetable slots turns into per-period cell looks, and how a list of entries
 * becomes a five-day week. Adjacent slots with exactly equal subjects merge into a run. The run's
 * first cell shows the label at inset 10, and every cell in the run gets the accent bar. Only the
 * run's first flag decides the badge. A lone cell shows its label at inset 4 with no bar. The
 * brief helper collapses each look into a short string, so each case compares whole days at once.
 */
#include "app/features/class_management/utils/timetable_day_layout.h"
#include "app/data/models/timetable_entry.h"
#include "app/features/class_management/widgets/timetable_panel.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using Day = QList<std::optional<TimetableSlot>>;

// Builds a filled slot with an empty detail. The second argument is the flag that the cases show
// decides the badge.
std::optional<TimetableSlot> lesson(const QString& subject, bool specialist = false) {
    return TimetableSlot{subject, specialist, {}};
}

// One period's look in short: "." empty, else the subject followed by the marks that apply:
// ^ joins above, v joins below, L label, | accent bar, * badge, and the label inset.
QString brief(const TimetableCellLook& look) {
    if (!look.filled)
        return QStringLiteral(".");
    QString text = look.subject.isEmpty() ? QStringLiteral("''") : look.subject;
    if (look.joinsAbove)
        text += '^';
    if (look.joinsBelow)
        text += 'v';
    if (look.showsLabel)
        text += QStringLiteral("L%1").arg(look.labelInset);
    if (look.accentBar)
        text += '|';
    if (look.badge)
        text += '*';
    return text;
}

// Lays out one day and briefs each period in order, so expected lists read from the first period
// down.
QStringList briefDay(const Day& day, bool merge = true) {
    QStringList out;
    for (const TimetableCellLook& look : layoutTimetableDay(day, merge))
        out << brief(look);
    return out;
}

TEST(TimetableDayLayoutTest, RunsJoinOnEqualSubjectsOnly) {
    const struct {
        const char* name;
        Day day;
        QStringList expected;
    } cases[] = {
        {"a run of three with the flag on its first period",
         {std::nullopt, lesson("국어", true), lesson("국어"), lesson("국어"), std::nullopt, std::nullopt},
         {".", "국어vL10|*", "국어^v|", "국어^|", ".", "."}},
        {"an empty period between equal subjects",
         {std::nullopt, lesson("수학"), std::nullopt, lesson("수학")},
         {".", "수학L4", ".", "수학L4"}},
        {"another subject between equal subjects",
         {std::nullopt, lesson("수학"), lesson("과학"), lesson("수학")},
         {".", "수학L4", "과학L4", "수학L4"}},
        {"the badge follows the run's first flag, not a later one",
         {lesson("음악"), lesson("음악", true)},
         {"음악vL10|", "음악^|"}},
        {"the first flag on, the second off",
         {lesson("음악", true), lesson("음악")},
         {"음악vL10|*", "음악^|"}},
        {"a flagged lesson alone keeps its badge", {lesson("체육", true)}, {"체육L4*"}},
        {"an empty subject is a filled cell and joins its equal",
         {lesson(""), lesson(""), std::nullopt},
         {"''vL10|", "''^|", "."}},
        {"subjects compared exactly", {lesson("국어"), lesson("국어 ")}, {"국어L4", "국어 L4"}},
    };
    // Each failing case is reported with its name, so one wrong case does not hide the others.
    for (const auto& c : cases)
        EXPECT_EQ(briefDay(c.day), c.expected) << c.name;
}

TEST(TimetableDayLayoutTest, CornersAreSquareWhereTheRunContinues) {
    const QList<TimetableCellLook> looks =
        layoutTimetableDay({lesson("국어"), lesson("국어"), lesson("국어")}, true);
    // For a three-period run, the first cell has a top radius of 12, the inner joins have 0, and
    // the last cell has a bottom radius of 12.
    const QList<std::pair<int, int>> corners = {{12, 0}, {0, 0}, {0, 12}};
    for (int i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i].topRadius(), corners[i].first) << i;
        EXPECT_EQ(looks[i].bottomRadius(), corners[i].second) << i;
    }
}

TEST(TimetableDayLayoutTest, WithoutMergingEveryCellStandsAlone) {
    Day day{lesson("음악"), lesson("음악")};
    // The detail is set on one slot only, to check that unmerged layout carries it into that
    // cell's look.
    day[0]->detail = QStringLiteral("3-2");
    const QList<TimetableCellLook> looks = layoutTimetableDay(day, false);
    EXPECT_EQ(briefDay(day, false), (QStringList{"음악L4", "음악L4"}));
    EXPECT_EQ(looks[0].detail, QStringLiteral("3-2"));
}

TEST(TimetableDayLayoutTest, TheWeekKeepsToTheMaximumAndTheLastCellOfAKey) {
    const QList<TimetableEntry> cells{
        {.weekday = 1, .period = 6, .subject = "국어"},
        {.weekday = 1, .period = 7, .subject = "국어"},  // above the maximum
        {.weekday = 3, .period = 2, .subject = "수학"},
        {.weekday = 3, .period = 2, .subject = "과학"},  // the same key again: this one counts
        {.weekday = 6, .period = 1, .subject = "토요일"},
    };
    // With a maximum of 6 periods, the period 7 entry is dropped. The weekday 6 entry falls
    // outside the five days the week keeps.
    const auto week = layoutWeek<TimetableEntry>(cells, 6, true, [](const TimetableEntry& entry) {
        return std::optional<TimetableSlot>(TimetableSlot{entry.subject, false, {}});
    });
    ASSERT_EQ(week.size(), 5);
    for (const auto& day : week)
        EXPECT_EQ(day.size(), 6);
    // The period 6 entry sits at index 5, since days are indexed from period 1.
    EXPECT_EQ(brief(week[0][5]), QStringLiteral("국어L4"));
    EXPECT_EQ(brief(week[2][1]), QStringLiteral("과학L4"));
    // Periods 6, 2, 2 and 1 count but period 7 does not. The limit looks only at the period, so
    // the weekday 6 entry is counted even though the week drops it.
    EXPECT_EQ(countUpTo(cells, 6), 4);
}

}  // namespace
}  // namespace quillory
