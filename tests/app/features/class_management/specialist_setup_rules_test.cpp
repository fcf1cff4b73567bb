/*
 * Checks the pure rules behind the specialist teacher's setup: which custom class clashes by name
 * with a new ordinary class, the wording of the removal question, the labels used for name checks,
 * the subject chips offered, and the numbering of pupil rows. Classes are built through
 * SpecialistClass::makeId, so a custom class carries the id of customGrade and its number, which
 * the rows compare as 99_1 or 99_4. The roster rules take lists of optional numbers, where nullopt
 * is a row left without a number.
 */
#include "app/features/class_management/utils/specialist_class_rules.h"
#include "app/features/class_management/utils/specialist_roster_rules.h"
#include "app/features/class_management/utils/specialist_subject_chips.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// An ordinary class has no name of its own; its label comes from grade and number.
SpecialistClass ordinary(int grade, int number) {
    return {SpecialistClass::makeId(grade, number), grade, number, std::nullopt};
}

// A custom class sits under customGrade with only its number and an optional name.
SpecialistClass custom(int number, std::optional<QString> name) {
    return {SpecialistClass::makeId(SpecialistClass::customGrade, number), SpecialistClass::customGrade,
            number, std::move(name)};
}

// findCustomClassNameClash returns the first custom class whose name, trimmed at both ends, reads
// like grade 3 class 2 in either form, 3-2 or 3학년 2반. Blanks inside the name must match exactly,
// so 3학년2반 and 3 - 2 do not clash, and an ordinary or unnamed class is never returned.
TEST(SpecialistClassRulesTest, ACustomClassClashesWhenItsNameReadsLikeTheNewClass) {
    const struct {
        const char* what;
        QList<SpecialistClass> classes;
        std::optional<QString> clashingId;
    } cases[] = {
        {"compact name", {custom(1, QStringLiteral("3-2"))}, QStringLiteral("99_1")},
        {"full name with outer blanks", {custom(1, QStringLiteral(" 3학년 2반 "))}, QStringLiteral("99_1")},
        {"the first of two clashing classes",
         {custom(1, QStringLiteral("3-2")), custom(2, QStringLiteral("3학년 2반"))},
         QStringLiteral("99_1")},
        {"the ordinary class itself is no clash", {ordinary(3, 2)}, std::nullopt},
        {"ordinary class beside a clashing custom one",
         {ordinary(3, 2), custom(4, QStringLiteral("3-2"))},
         QStringLiteral("99_4")},
        {"inner blanks count",
         {custom(1, QStringLiteral("3학년2반")), custom(2, QStringLiteral("3 - 2"))},
         std::nullopt},
        {"another class",
         {custom(1, QStringLiteral("3-3")), custom(2, QStringLiteral("4학년 2반"))},
         std::nullopt},
        {"unnamed custom class", {custom(1, std::nullopt)}, std::nullopt},
    };
    // Only the id of the clashing class is compared, so returning the wrong one of two clashing
    // classes fails the row.
    for (const auto& c : cases) {
        const std::optional<SpecialistClass> clash = findCustomClassNameClash(c.classes, 3, 2);
        EXPECT_EQ(clash ? std::optional<QString>(clash->id) : std::optional<QString>(), c.clashingId)
            << c.what;
    }
}

// The question names the class and ends with a line that depends on its kind: for a custom class,
// old records do not come back when one with the same name is made again; for an ordinary class,
// adding the same grade and class again shows the old records.
TEST(SpecialistClassRulesTest, TheRemovalQuestionSaysWhetherOldRecordsComeBack) {
    EXPECT_EQ(
        removeClassConfirmMessage(custom(1, QStringLiteral("방과후"))),
        QStringLiteral("방과후 학급을 담당 학급에서 뺄까요?\n\n학생 명단과 수업일지는 지워지지 않아요.\n"
                       "같은 이름으로 다시 만들어도 옛 기록은 이어지지 않아요."));
    EXPECT_EQ(
        removeClassConfirmMessage(ordinary(3, 2)),
        QStringLiteral("3학년 2반 학급을 담당 학급에서 뺄까요?\n\n학생 명단과 수업일지는 지워지지 않아요.\n"
                       "같은 학년·반을 다시 추가하면 옛 기록이 다시 보여요."));
    // An unnamed custom class is called 사용자 학급 with its number.
    EXPECT_TRUE(
        removeClassConfirmMessage(custom(4, std::nullopt)).startsWith(QStringLiteral("사용자 학급 4 ")));
}

// classLabels gives two labels for each class, the full and the compact form for an ordinary class
// and its name twice for a custom one; passing an id leaves that class out, as for the class being
// renamed, so its own name does not count as taken.
TEST(SpecialistClassRulesTest, ExistingLabelsLeaveOutTheRenamedClass) {
    const QList<SpecialistClass> classes = {ordinary(3, 2), custom(1, QStringLiteral("방과후"))};
    EXPECT_EQ(classLabels(classes), (QStringList{QStringLiteral("3학년 2반"), QStringLiteral("3-2"),
                                                 QStringLiteral("방과후"), QStringLiteral("방과후")}));
    EXPECT_EQ(classLabels(classes, QStringLiteral("99_1")),
              (QStringList{QStringLiteral("3학년 2반"), QStringLiteral("3-2")}));
}

// chipSubjects always starts with the built-in subjects and then appends, in order, the usable
// custom subjects, stored names not yet shown and selected names not yet shown.
TEST(SpecialistSubjectChipsTest, ChipsOfferBuiltInsUsableCustomSubjectsAndEveryStoredName) {
    const QStringList builtIns = specialistBuiltInSubjects();
    // The count is pinned so that every row can be compared with builtIns followed by its own
    // extras.
    ASSERT_EQ(builtIns.size(), 13);
    const struct {
        const char* what;
        QStringList custom;
        QStringList stored;
        QStringList selection;
        QStringList extra;  // after the built-in subjects
    } cases[] = {
        {"reserved custom names left out",
         {QStringLiteral("슬생"), QStringLiteral("창의적 체험활동"), QStringLiteral(" 국어 "),
          QStringLiteral("기타"), QStringLiteral("코딩")},
         {},
         {},
         {QStringLiteral("코딩")}},
        {"letter case variants kept once, the first",
         {QStringLiteral("Coding"), QStringLiteral("coding"), QStringLiteral("CODING")},
         {},
         {},
         {QStringLiteral("Coding")}},
        {"stored name that is neither built-in nor custom",
         {QStringLiteral("코딩")},
         {QStringLiteral("음악"), QStringLiteral("옛 과목")},
         {QStringLiteral("음악"), QStringLiteral("옛 과목")},
         {QStringLiteral("코딩"), QStringLiteral("옛 과목")}},
        {"selected but not stored, after the stored ones",
         {},
         {QStringLiteral("옛 과목")},
         {QStringLiteral("새 과목"), QStringLiteral("옛 과목")},
         {QStringLiteral("옛 과목"), QStringLiteral("새 과목")}},
        {"a stored case variant of a custom subject is its own chip",
         {QStringLiteral("Coding")},
         {QStringLiteral("coding")},
         {},
         {QStringLiteral("Coding"), QStringLiteral("coding")}},
    };
    // Custom names that are reserved or equal a built-in after trimming are dropped; of case
    // variants among custom subjects only the first stays, yet a stored name differing only in
    // case gets its own chip; a stored or selected built-in such as 음악 adds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(chipSubjects(c.custom, c.stored, c.selection), builtIns + c.extra) << c.what;
}

// firstDuplicateNumber returns the number whose second appearance comes first in the scan,
// skipping rows without a number: in 3, 1, 3, 1 that is 3, and in 1, 2, 2, 1 it is 2.
TEST(SpecialistRosterRulesTest, FirstDuplicateNumber) {
    const struct {
        QList<std::optional<int>> numbers;
        std::optional<int> duplicate;
    } cases[] = {
        {{}, std::nullopt}, {{1, 2, 3}, std::nullopt}, {{1, std::nullopt, std::nullopt, 2}, std::nullopt},
        {{3, 1, 3, 1}, 3},  {{1, 2, 2, 1}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstDuplicateNumber(c.numbers), c.duplicate);
}

// numberRows keeps each given number and fills each empty row with the smallest number not used
// anywhere in the list, counting from 1: for none, none, 2 the empty rows get 1 and then 3, since
// 2 is taken further down.
TEST(SpecialistRosterRulesTest, RowsWithoutANumberTakeTheFreeOnesInOrder) {
    const struct {
        QList<std::optional<int>> numbers;
        QList<int> given;
    } cases[] = {
        {{1, std::nullopt, 3, std::nullopt}, {1, 2, 3, 4}},
        {{std::nullopt, std::nullopt, 2}, {1, 3, 2}},
        {{5, std::nullopt}, {5, 1}},
        // The counter moves past each number given out, never back below it.
        {{std::nullopt, 1, std::nullopt, std::nullopt}, {2, 1, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberRows(c.numbers), c.given);
}

// nextFreeNumber returns the smallest positive number not in the list, ignoring empty rows: 1, 2,
// 4 gives 3, and none, 2 gives 1.
TEST(SpecialistRosterRulesTest, AnAddedRowTakesTheSmallestUnusedNumber) {
    const struct {
        QList<std::optional<int>> numbers;
        int next;
    } cases[] = {
        {{}, 1},
        {{1, 2, 4}, 3},
        {{1, 2, 3}, 4},
        {{std::nullopt, 2}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextFreeNumber(c.numbers), c.next);
}

}  // namespace
}  // namespace quillory
