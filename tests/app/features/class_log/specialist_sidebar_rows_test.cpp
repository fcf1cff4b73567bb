/*
 * Checks the helpers behind the specialist sidebar's hour rows. A summary built by hoursSummaryOf
 * from one subject row goes into hoursRowColor, hoursCountText and isOverTarget, and
 * groupsWithRows filters class groups. The expected tone, figures and over-target flag are given
 * for counts below, at and above a target, and for a zero target.
 */
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "app/features/class_log/widgets/specialist_class_log_right_sidebar.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// One row of the tone table. Count and target are the inputs; tone, a pointer to a colour member
// of AppColorsExtension, figures and over are the expected outputs.
struct ToneCase {
    int count;
    int target;
    QColor AppColorsExtension::*tone;
    QString figures;
    bool over;
};

TEST(SpecialistSidebarRowsTest, TheToneFollowsTheShareOfTheClasssTarget) {
    // With a target of 34, a count of 12 is expected as warning, 20 as info, and 30 and 34 as
    // success. A count of 35 is expected as error with the over flag. A zero target shows only the
    // count, "5", with the warning tone.
    const ToneCase cases[] = {
        {12, 34, &AppColorsExtension::warning, "12 / 34", false},
        {20, 34, &AppColorsExtension::info, "20 / 34", false},
        {30, 34, &AppColorsExtension::success, "30 / 34", false},
        {34, 34, &AppColorsExtension::success, "34 / 34", false},
        {35, 34, &AppColorsExtension::error, "35 / 34", true},
        {5, 0, &AppColorsExtension::warning, "5", false},
    };
    for (const ToneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.target);
        const SubjectHoursSummary summary =
            hoursSummaryOf({.subject = QStringLiteral("국어"), .target = c.target, .count = c.count});
        EXPECT_EQ(hoursRowColor(summary), c.tone);
        EXPECT_EQ(hoursCountText(summary), c.figures);
        EXPECT_EQ(isOverTarget(summary), c.over);
    }
}

TEST(SpecialistSidebarRowsTest, GroupsWithoutRowsAreLeftOut) {
    const SpecialistClassSubjectRow row{.subject = QStringLiteral("영어"), .target = 10, .count = 2};
    // Groups 5-1 and 6-1 have no rows, so only 5-2 should be kept.
    const QList<SpecialistClassHoursGroup> groups{{.grade = 5, .classNumber = 1},
                                                  {.grade = 5, .classNumber = 2, .rows = {row}},
                                                  {.grade = 6, .classNumber = 1}};
    const QList<SpecialistClassHoursGroup> kept = groupsWithRows(groups);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().classNumber, 2);
    // A list holding only a rowless group comes back empty.
    EXPECT_TRUE(groupsWithRows({groups.first()}).isEmpty());
}

}  // namespace
}  // namespace quillory
