/*
 * Checks the hidden-cell counts and the warning shown when the number of periods per day is
 * lowered. countHiddenTimetableCells counts the filled cells whose period is above the new maximum
 * and at most the old one. countHiddenBySemester and totalOf give that count per semester and
 * overall, and hiddenCellsWarningText turns the counts into one sentence.
 */
#include "app/features/class_management/utils/hidden_cells.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Builds period cells from (period, subject) pairs and reads each subject as UTF-8.
QList<PeriodCell> cells(std::initializer_list<std::pair<int, const char*>> list) {
    QList<PeriodCell> result;
    for (const auto& [period, subject] : list)
        result.append({period, QString::fromUtf8(subject)});
    return result;
}

TEST(HiddenCellsTest, CountsFilledCellsAboveTheNewMaximumUpToTheOld) {
    // The period 8 cell of spaces and the empty period 7 cell are not filled. Period 9 lies above
    // every old maximum used below.
    const QList<PeriodCell> week =
        cells({{5, "국어"}, {6, "수학"}, {7, "과학"}, {8, "음악"}, {8, "  "}, {9, "체육"}, {7, ""}});
    const struct {
        int newMax;
        int oldMax;
        int hidden;
    } cases[] = {{6, 6, 0}, {5, 8, 3}, {6, 8, 2}, {7, 8, 1}, {8, 6, 0}, {4, 5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(countHiddenTimetableCells(week, c.newMax, c.oldMax), c.hidden)
            << c.newMax << "/" << c.oldMax;
}

TEST(HiddenCellsTest, CountsEverySemesterAndWordsTheWarning) {
    const CellsBySemester bySemester{
        {1, cells({{7, "국어"}, {8, "수학"}, {7, "사회"}, {6, "과학"}})},
        {2, cells({{7, "미술"}, {8, "음악"}})},
    };
    // In semester 1 the cells at periods 7, 8 and 7 count and the one at 6 stays shown, giving 3.
    // Semester 2 gives 2.
    const HiddenCounts counts = countHiddenBySemester(bySemester, 6, 8);
    EXPECT_EQ(counts, (HiddenCounts{{1, 3}, {2, 2}}));
    EXPECT_EQ(totalOf(counts), 5);

    // The range reads "7~8" when newMax + 1 is below oldMax and just "8" when they meet. The
    // parenthesis names only semesters with cells, shows no count when one semester alone has
    // them, and is left out when the total is 0.
    const struct {
        HiddenCounts counts;
        int total;
        int newMax;
        int oldMax;
        QString sentence;
    } cases[] = {
        {{{1, 3}, {2, 2}},
         5,
         6,
         8,
         QStringLiteral("7~8교시 시간표 5칸(1학기 3칸 · 2학기 2칸)이 화면에서 숨겨져요. 지워지지는 않아요")},
        {{{1, 0}, {2, 4}},
         4,
         7,
         8,
         QStringLiteral("8교시 시간표 4칸(2학기)이 화면에서 숨겨져요. 지워지지는 않아요")},
        {{{1, 0}, {2, 0}},
         0,
         4,
         8,
         QStringLiteral("5~8교시 시간표 0칸이 화면에서 숨겨져요. 지워지지는 않아요")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hiddenCellsWarningText(c.counts, c.total, c.newMax, c.oldMax), c.sentence);
    // Empty semesters keep their entries.
    EXPECT_EQ(countHiddenBySemester({{1, {}}, {2, {}}}, 5, 8), (HiddenCounts{{1, 0}, {2, 0}}));
}

}  // namespace
}  // namespace quillory
