/*
 * Tests the pure functions that size and lay out the homeroom week grid: how many period rows a
 * week shows, which extra period the grid offers next, which added rows and records belong to a
 * given week, and whether the rows stretch to fill the view or scroll. The base count from
 * homeroomGridRowCount feeds both gridRowCount and nextAdhocPeriod, so the records decide the
 * floor and the teacher's added rows can only raise it. A last test checks how the class log
 * header rearranges itself by width.
 */
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/utils/class_log_header_layout.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::clearedEntry;
using test::logEntry;

// A Monday, so addDays(n) reaches the nth weekday after it; the week filter test relies on this.
const QDate kMonday(2026, 3, 2);

TEST(GridRowsTest, RowCountAndNextExtraPeriod) {
    struct Case {
        const char* name;
        QList<ClassLogEntry> records;
        // Acts as a row total rather than a count of additions: 0 keeps the base of 6, 7 yields
        // seven rows, 8 yields eight.
        int added;
        bool closed;
        int rows;
        // nullopt means no further period may be added, either because eight rows are already
        // shown or because the week is closed.
        std::optional<int> next;
    };
    // Wednesday's period 7 holds a real record, so the base grows from 6 to 7 rows and period 8 is
    // the next one offered.
    const ClassLogEntry seventh = logEntry(kMonday.addDays(2), 7, "국어");
    const QList<Case> cases = {
        {"six periods offer 7", {}, 0, false, 6, 7},
        {"one added row offers 8", {}, 7, false, 7, 8},
        {"eight rows offer nothing", {}, 8, false, 8, std::nullopt},
        {"a record in 7 holds its row", {seventh}, 0, false, 7, 8},
        {"a cleared record in 7 does not", {clearedEntry(kMonday, 7)}, 0, false, 6, 7},
        {"a record in 9 adds no row", {logEntry(kMonday, 9, "국어")}, 0, false, 6, 7},
        {"a closed week offers nothing", {}, 0, true, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Six regular periods per day; only uncleared records in period 7 or 8 lift the base above
        // that, as the cleared and period 9 cases show.
        const int base = homeroomGridRowCount(c.records, 6);
        EXPECT_EQ(gridRowCount(base, c.added), c.rows);
        EXPECT_EQ(nextAdhocPeriod(base, c.added, c.closed), c.next);
    }
    // Timetable periods 3 and 7 give seven rows; period 9 adds nothing, matching the homeroom case
    // where a period 9 record leaves six rows.
    EXPECT_EQ(specialistGridRowCount({3, 7, 9}, 6), 7);
}

// Added rows remember the week they were added in: the same week gets 7 rows back, the following
// week and an absent value get 0.
TEST(GridRowsTest, AddedRowsBelongToTheirWeekOnly) {
    const AdhocRows added{7, QDateTime(kMonday, QTime(0, 0))};
    EXPECT_EQ(addedRowsForWeek(added, QDateTime(kMonday, QTime(0, 0))), 7);
    EXPECT_EQ(addedRowsForWeek(added, QDateTime(kMonday.addDays(7), QTime(0, 0))), 0);
    EXPECT_EQ(addedRowsForWeek(std::nullopt, QDateTime(kMonday, QTime(0, 0))), 0);
}

// The week runs from Monday to the Sunday six days later; the Sunday before and the next Monday
// are both left out.
TEST(GridRowsTest, WeekFilterKeepsTheWeekendAndDropsTheNextMonday) {
    const QList<ClassLogEntry> records = {logEntry(kMonday.addDays(-1), 1, "a"), logEntry(kMonday, 1, "b"),
                                          logEntry(kMonday.addDays(6), 1, "c"),
                                          logEntry(kMonday.addDays(7), 1, "d")};
    QStringList kept;
    for (const ClassLogEntry& entry : homeroomLogsInWeek(records, QDateTime(kMonday, QTime(0, 0))))
        kept.append(entry.subject);
    EXPECT_EQ(kept, QStringList({"b", "c"}));
}

// Six rows in 600 px stretch to 100 px each. Eight rows in 300 px would be 37.5 px each, below 40,
// so each row takes 40 px and the body grows to 8 × 40 = 320 px and scrolls.
TEST(GridRowsTest, RowsStretchOrScroll) {
    EXPECT_FALSE(layoutRows(6, 600).scrolls);
    EXPECT_DOUBLE_EQ(layoutRows(6, 600).rowHeight, 100);
    EXPECT_TRUE(layoutRows(8, 300).scrolls);
    EXPECT_EQ(layoutRows(8, 300).bodyHeight, 320);
    EXPECT_DOUBLE_EQ(layoutRows(8, 300).rowHeight, 40);
}

// Widths straddle each threshold: below 420 is tiny with 8 px padding and no title icon, the title
// appears from 680, compact buttons and the short week label stop at 680, the compact extra-period
// button stops at 900, and quick add depends on the window (600 yes, 601 no).
TEST(ClassLogHeaderLayoutTest, ArrangementByWidth) {
    struct Case {
        int width;
        int window;
        bool tiny;
        bool title;
        bool compact;
        bool compactAdhoc;
        bool quickAdd;
    };
    const QList<Case> cases = {
        {419, 600, true, false, true, true, true},    {420, 600, false, false, true, true, true},
        {679, 601, false, false, true, true, false},  {680, 1280, false, true, false, true, false},
        {899, 1280, false, true, false, true, false}, {900, 1280, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const ClassLogHeaderLayout layout = classLogHeaderLayout(c.width, c.window);
        EXPECT_EQ(layout.tiny, c.tiny);
        EXPECT_EQ(layout.padding, c.tiny ? 8 : 16);
        EXPECT_EQ(layout.showsTitleIcon, !c.tiny);
        EXPECT_EQ(layout.showsTitle, c.title);
        EXPECT_EQ(layout.compactButtons, c.compact);
        EXPECT_EQ(layout.shortWeekLabel, c.compact);
        EXPECT_EQ(layout.compactAdhocButton, c.compactAdhoc);
        EXPECT_EQ(layout.showsQuickAdd, c.quickAdd);
    }
}

}  // namespace
}  // namespace quillory
