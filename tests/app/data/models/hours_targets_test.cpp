/*
 * Tests how per-subject hour targets are read from stored maps, copied and written back.
 * SubjectHoursTarget::fromMap fills semester1 and semester2 from their own keys. It falls back to
 * the single older "targets" map only when neither semester key is present, even an empty or
 * invalid one. SpecialistTeacherHoursTarget keeps the same split per class id and answers lookups
 * through targetFor. Writing with toFirestore and reading again must give an equal value.
 */
#include "app/data/models/semester_hours_target.h"
#include "app/data/models/specialist_teacher_hours_target.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Only numbers count as hours. A number written as text is skipped, and a fraction such as 34.7 is
// truncated to 34.
TEST(SubjectHoursTargetTest, ReadsNumbersOnlyAndTheOlderSingleMapOnlyWithoutSemesterKeys) {
    struct Case {
        const char* what;
        QVariantMap data;
        SubjectHours semester1;
        SubjectHours semester2;
    };
    // The second and third cases show that any semester key, even an empty map or the text "x",
    // stops the older map being read.
    const QList<Case> cases{
        {"older single map", {{"targets", QVariantMap{{"국어", 34}}}}, {{"국어", 34}}, {}},
        {"empty semester key blocks the older map",
         {{"semester1", QVariantMap{}}, {"targets", QVariantMap{{"국어", 34}}}},
         {},
         {}},
        {"invalid semester key blocks the older map",
         {{"semester2", "x"}, {"targets", QVariantMap{{"국어", 34}}}},
         {},
         {}},
        {"text skipped, fraction truncated",
         {{"semester1", QVariantMap{{"국어", "34"}, {"수학", 34.7}}},
          {"semester2", QVariantMap{{"음악", 17}}}},
         {{"수학", 34}},
         {{"음악", 17}}},
        {"missing document", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const SubjectHoursTarget target = SubjectHoursTarget::fromMap(c.data);
        EXPECT_EQ(target.semester1, c.semester1) << c.what;
        EXPECT_EQ(target.semester2, c.semester2) << c.what;
    }
    // The specialist's own target type also reads the older single map into semester1.
    const SpecialistHoursTarget specialist =
        SpecialistHoursTarget::fromMap({{"targets", QVariantMap{{"영어", 68}}}});
    EXPECT_EQ(specialist.semester1, (SubjectHours{{"영어", 68}}));
}

TEST(SubjectHoursTargetTest, CopiesReplaceOnlyTheGivenSemester) {
    const SubjectHoursTarget target = SubjectHoursTarget::fromMap(
        {{"semester1", QVariantMap{{"국어", 34}}}, {"semester2", QVariantMap{{"국어", 30}}}});
    // std::nullopt leaves semester1 as it is, and the given map replaces semester2 whole.
    const SubjectHoursTarget copy = target.copyWith(std::nullopt, SubjectHours{{"수학", 20}});
    EXPECT_EQ(copy.semester1, target.semester1);
    EXPECT_EQ(copy.semester2, (SubjectHours{{"수학", 20}}));
    EXPECT_EQ(SubjectHoursTarget::fromMap(copy.toFirestore()), copy);
}

// "4_1" holds only a text value, so nothing is left and the class is dropped. "5_1" is not a map,
// and "targets" is ignored because semester keys exist.
TEST(SpecialistTeacherHoursTargetTest, DropsClassesWithoutNumbersAndLooksUpBySemester) {
    const SpecialistTeacherHoursTarget target = SpecialistTeacherHoursTarget::fromMap({
        {"semester1",
         QVariantMap{{"3_2", QVariantMap{{"음악", 34}}}, {"4_1", QVariantMap{{"음악", "34"}}}, {"5_1", 3}}},
        {"semester2", QVariantMap{{"3_2", QVariantMap{{"음악", 30.5}}}}},
        {"targets", QVariantMap{{"3_1", QVariantMap{{"음악", 1}}}}},
    });
    EXPECT_EQ(target.semester1.keys(), QList<QString>{"3_2"});
    // targetFor takes grade, class number, semester and subject. Semester 2's stored 30.5 reads as
    // 30.
    EXPECT_EQ(target.targetFor(3, 2, 2, "음악"), 30);
    EXPECT_EQ(target.targetFor(3, 2, 1, "음악"), 34);
    // Semester 3 is answered from semester1, the same as semester 1.
    EXPECT_EQ(target.targetFor(3, 2, 3, "음악"), 34);
    EXPECT_EQ(target.targetFor(3, 2, 2, "미술"), std::nullopt);
    // Class 3_1 appears only in the ignored older map, so it has no target.
    EXPECT_EQ(target.targetFor(3, 1, 1, "음악"), std::nullopt);
    EXPECT_EQ(SpecialistTeacherHoursTarget::fromMap(target.toFirestore()), target);
    // An empty document reads as the empty target.
    EXPECT_EQ(SpecialistTeacherHoursTarget::fromMap({}), SpecialistTeacherHoursTarget::empty());
}

}  // namespace
}  // namespace quillory
