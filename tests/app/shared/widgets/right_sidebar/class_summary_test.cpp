#include "app/shared/widgets/right_sidebar/class_summary.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(ClassSummaryTest, CountsRosterPresentAndAbsent) {
    using M = AttendanceMark;
    struct Case {
        const char* name;
        int roster;
        QMap<QString, AttendanceMark> marks;
        ClassSummary expected;
    };
    const Case cases[] = {
        {"no marks", 25, {}, {25, 25, 0}},
        {"sick absence, lateness and a pupil no longer on the roster",
         25,
         {{"s1", M::sickAbsent}, {"s2", M::otherLate}, {"gone", M::unauthorizedAbsent}},
         {25, 22, 2}},
        {"early leave and result count in neither",
         3,
         {{"s1", M::sickEarlyLeave}, {"s2", M::otherResult}},
         {3, 1, 0}},
        {"every absence kind",
         4,
         {{"a", M::sickAbsent},
          {"b", M::unauthorizedAbsent},
          {"c", M::otherAbsent},
          {"d", M::acknowledgedAbsent}},
         {4, 0, 4}},
        {"more marks than pupils keeps present at zero",
         1,
         {{"a", M::sickAbsent}, {"b", M::otherAbsent}},
         {1, 0, 2}},
        {"empty roster", 0, {}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classSummary(c.roster, c.marks), c.expected) << c.name;
}

}  // namespace
}  // namespace quillory
