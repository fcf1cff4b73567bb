/*
 * Tests the submission grid's pure helpers. The first test checks the column count and tile shape
 * chosen for each width band, where a band's upper bound still takes the smaller column count. The
 * second checks the submitted count, which ignores ids that match no pupil in the given list.
 */
#include "app/features/submission/utils/check_grid_shape.h"
#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(CheckGridShapeTest, ColumnsAndTileShapeFollowTheGridsWidthWithTheSmallerCountAtEachEdge) {
    const struct {
        int width;
        CheckGridShape expected;
    } cases[] = {
        {0, {2, 3.2}},   {400, {2, 3.2}}, {401, {3, 2.8}}, {600, {3, 2.8}},
        {601, {4, 2.4}}, {900, {4, 2.4}}, {901, {5, 2.2}}, {2000, {5, 2.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CheckGridShape::forWidth(c.width), c.expected);
    }
}

TEST(SubmittedCountTest, CountsOnlyPupilsStillListed) {
    const QList<Student> students{test::pupil("s1", 1, "김하늘"), test::pupil("s2", 2, "이바다"),
                                  test::pupil("s3", 3, "박별")};
    SubmissionItem item;
    // The third id matches no listed pupil, so three ids give a count of two.
    item.submittedStudentIds = {"s1", "s3", "left-the-class"};
    EXPECT_EQ(submittedCount(item, students), 2);
    EXPECT_EQ(submittedCount(item, {}), 0);
    item.submittedStudentIds.clear();
    EXPECT_EQ(submittedCount(item, students), 0);
}

}  // namespace
}  // namespace quillory
