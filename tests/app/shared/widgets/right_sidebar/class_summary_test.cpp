/*
 * Checks classSummary, which counts today's marks against the roster. Each row gives a roster, a
 * map of marks by pupil id, and the expected total, unmarked and absent counts.
 */
#include "app/shared/widgets/right_sidebar/class_summary.h"
#include "tests/support/pupils.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A roster of pupils with the given ids.
QList<Student> roster(const QStringList& ids) {
    QList<Student> pupils;
    // Numbers run from 1 in roster order, and each id doubles as the name.
    for (const QString& id : ids)
        pupils.append(test::pupil(id, int(pupils.size()) + 1, id));
    return pupils;
}

TEST(ClassSummaryTest, CountsTodaysMarksOfThePupilsOnTheRoster) {
    using M = AttendanceMark;
    QStringList twentyFive;
    for (int i = 1; i <= 25; ++i)
        twentyFive.append(QStringLiteral("s%1").arg(i));
    struct Case {
        const char* name;
        QStringList roster;
        QMap<QString, AttendanceMark> marks;
        ClassSummary expected;
    };
    // The second number counts roster pupils with no mark at all, so lateness, early leave and
    // result marks lower it without adding to absences. The third counts only the absence kinds. A
    // mark for an id off the roster counts in neither: 25 pupils with one sick, one late and one
    // gone give 25, 23 and 1.
    const Case cases[] = {
        {"no marks", twentyFive, {}, {25, 25, 0}},
        {"sick absence, lateness and a pupil no longer on the roster",
         twentyFive,
         {{"s1", M::sickAbsent}, {"s2", M::otherLate}, {"gone", M::unauthorizedAbsent}},
         {25, 23, 1}},
        {"one pupil, and the absence of one who left",
         {"s1"},
         {{"s1", M::sickAbsent}, {"gone", M::otherAbsent}},
         {1, 0, 1}},
        {"early leave and result count in neither",
         {"s1", "s2", "s3"},
         {{"s1", M::sickEarlyLeave}, {"s2", M::otherResult}},
         {3, 1, 0}},
        {"every absence kind",
         {"a", "b", "c", "d"},
         {{"a", M::sickAbsent},
          {"b", M::unauthorizedAbsent},
          {"c", M::otherAbsent},
          {"d", M::acknowledgedAbsent}},
         {4, 0, 4}},
        {"empty roster", {}, {{"gone", M::sickAbsent}}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classSummary(roster(c.roster), c.marks), c.expected) << c.name;
}

}  // namespace
}  // namespace quillory
