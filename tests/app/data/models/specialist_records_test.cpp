/*
 * Tests specialist-teacher records: class labels, ids and ordering, pupils, settings, and the
 * labeler that names classes. Grade 99, as used here, marks a custom class. Its label uses the
 * custom number unless a trimmed, non-blank name is given, and it sorts after school grades.
 * fromMap truncates fractional numbers and throws RecordTypeError when a required number is
 * missing or held as text. SpecialistClassLabeler combines current classes with a map of removed
 * custom names to label any grade and class pair.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/models/specialist_class_labeler.h"
#include "app/data/models/specialist_settings.h"
#include "app/data/models/specialist_student.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A name is trimmed before use, and one that is blank after trimming falls back to the number
// label.
TEST(SpecialistClassTest, LabelsPreferATrimmedNameThenTheCustomNumber) {
    struct Case {
        int grade;
        int classNumber;
        std::optional<QString> name;
        QString label;
        QString compact;
    };
    const QList<Case> cases{
        {3, 2, std::nullopt, QStringLiteral("3학년 2반"), QStringLiteral("3-2")},
        {99, 4, std::nullopt, QStringLiteral("사용자 학급 4"), QStringLiteral("사용자 학급 4")},
        {3, 2, QStringLiteral("   "), QStringLiteral("3학년 2반"), QStringLiteral("3-2")},
        {99, 1, QStringLiteral("  방과후 A "), QStringLiteral("방과후 A"), QStringLiteral("방과후 A")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialistClass::labelFor(c.grade, c.classNumber, c.name), c.label);
        EXPECT_EQ(SpecialistClass::compactLabelFor(c.grade, c.classNumber, c.name), c.compact);
    }
    // Ids join the numbers with underscores: grade_class for a class, grade_class_number for a
    // pupil.
    EXPECT_EQ(SpecialistClass::makeId(3, 2), QStringLiteral("3_2"));
    EXPECT_EQ(SpecialistStudent::makeId(3, 2, 15), QStringLiteral("3_2_15"));
}

// compare returns a negative value when the first class comes first. It orders by grade, then by
// class number, so 3_2 comes before 3_10 and 99 comes last.
TEST(SpecialistClassTest, CustomClassesSortAfterTheSchoolGrades) {
    QList<SpecialistClass> classes{{.grade = 99, .classNumber = 1},
                                   {.grade = 6, .classNumber = 3},
                                   {.grade = 3, .classNumber = 10},
                                   {.grade = 3, .classNumber = 2}};
    std::sort(classes.begin(), classes.end(),
              [](const auto& a, const auto& b) { return SpecialistClass::compare(a, b) < 0; });
    QList<QString> order;
    for (const auto& c : classes)
        order.append(SpecialistClass::makeId(c.grade, c.classNumber));
    EXPECT_EQ(order, (QList<QString>{"3_2", "3_10", "6_3", "99_1"}));
}

// classNumber 2.7 is truncated to 2, and the name " 코딩반 " is trimmed.
TEST(SpecialistClassTest, ReadsNumbersTruncatedAndNamesOnlyFromText) {
    const SpecialistClass named = SpecialistClass::fromMap(
        QStringLiteral("99_2"), {{QStringLiteral("grade"), 99.0},
                                 {QStringLiteral("classNumber"), 2.7},
                                 {QStringLiteral("name"), QStringLiteral(" 코딩반 ")}});
    EXPECT_EQ(named, (SpecialistClass{
                         .id = "99_2", .grade = 99, .classNumber = 2, .name = QStringLiteral("코딩반")}));
    // A name that is a number, or only a space, reads as no name instead of failing.
    EXPECT_EQ(SpecialistClass::fromMap("3_1", {{"grade", 3}, {"classNumber", 1}, {"name", 5}}).name,
              std::nullopt);
    EXPECT_EQ(SpecialistClass::fromMap("3_1", {{"grade", 3}, {"classNumber", 1}, {"name", " "}}).name,
              std::nullopt);
    // A missing classNumber, or a grade held as text, makes the class unreadable.
    EXPECT_THROW(SpecialistClass::fromMap("3_1", {{"grade", 3}}), RecordTypeError);
    EXPECT_THROW(SpecialistClass::fromMap("3_1", {{"grade", "3"}, {"classNumber", 1}}), RecordTypeError);

    const SpecialistClass plain{.id = "3_1", .grade = 3, .classNumber = 1};
    // Without a name, only the two numbers are written.
    EXPECT_EQ(plain.toFirestore(), (QVariantMap{{"grade", 3}, {"classNumber", 1}}));
}

// number 15.0 reads as 15. The pupil's three numbers are required.
TEST(SpecialistStudentTest, RequiresItsNumbersAndWritesGenderOnlyWhenKnown) {
    const SpecialistStudent pupil = SpecialistStudent::fromMap(
        "3_2_15", {{"grade", 3}, {"classNumber", 2}, {"number", 15.0}, {"gender", "F"}});
    EXPECT_EQ(pupil,
              (SpecialistStudent{.id = "3_2_15", .grade = 3, .classNumber = 2, .number = 15, .gender = "F"}));
    // Unlike SpecialistClass, a pupil with a name of the wrong kind fails the read.
    EXPECT_THROW(SpecialistStudent::fromMap("x", {{"grade", 3}, {"classNumber", 2}}), RecordTypeError);
    EXPECT_THROW(
        SpecialistStudent::fromMap("x", {{"grade", 3}, {"classNumber", 2}, {"number", 1}, {"name", 7}}),
        RecordTypeError);
    SpecialistStudent unknown = pupil;
    unknown.gender.reset();
    // An unknown gender is left out of the stored map.
    EXPECT_FALSE(unknown.toFirestore().contains("gender"));
    EXPECT_EQ(SpecialistStudent::fromMap(pupil.id, pupil.toFirestore()), pupil);
}

// Non-text subjects are dropped and 7.9 periods becomes 7. Unlike maxPeriods,
// lastCustomClassNumber held as text reads as none. A removed name is kept only when its key is an
// integer and its value is non-blank text after trimming, so "x", "5" and "6" are dropped.
TEST(SpecialistSettingsTest, ReadsNumbersLooselyAndOnlyUsableRemovedNames) {
    const SpecialistSettings settings = SpecialistSettings::fromMap({
        {"specialistSubjects", QVariantList{"음악", 3, "미술"}},
        {"maxPeriods", 7.9},
        {"lastCustomClassNumber", "4"},
        {"removedCustomClassNames", QVariantMap{{"3", " 합창반 "}, {"x", "무효"}, {"5", "  "}, {"6", 1}}},
    });
    EXPECT_EQ(settings.specialistSubjects, (QStringList{"음악", "미술"}));
    EXPECT_EQ(settings.maxPeriods, 7);
    EXPECT_EQ(settings.lastCustomClassNumber, std::nullopt);
    EXPECT_EQ(settings.removedCustomClassNames, (QMap<int, QString>{{3, "합창반"}}));
    // A removedCustomClassNames that is not a map reads as empty.
    EXPECT_TRUE(
        SpecialistSettings::fromMap({{"removedCustomClassNames", "x"}}).removedCustomClassNames.isEmpty());

    // Only the subjects and maxPeriods are written here. The removed names do not appear even
    // though one was read.
    EXPECT_EQ(settings.toFirestore(),
              (QVariantMap{{"specialistSubjects", QVariantList{"음악", "미술"}}, {"maxPeriods", 7}}));
}

// A removed custom class is shown by its last name with " (삭제됨)" in both label forms. The name is
// tied to grade 99, so grade 3 class 5 gets none.
TEST(SpecialistClassLabelerTest, RemovedCustomClassesKeepTheirLastNameUnlessANamedClassTakesTheNumber) {
    const SpecialistClassLabeler removedOnly({}, {{5, "A"}});
    EXPECT_EQ(removedOnly.label(99, 5), QStringLiteral("A (삭제됨)"));
    EXPECT_EQ(removedOnly.compact(99, 5), QStringLiteral("A (삭제됨)"));
    EXPECT_EQ(removedOnly.nameOf(3, 5), std::nullopt);

    // A current class named B on custom number 5 takes the label over the removed name A.
    const SpecialistClassLabeler reused({{.id = "99_5", .grade = 99, .classNumber = 5, .name = "B"},
                                         {.id = "3_2", .grade = 3, .classNumber = 2}},
                                        {{5, "A"}});
    EXPECT_EQ(reused.label(99, 5), QStringLiteral("B"));
    EXPECT_EQ(reused.label(3, 2), QStringLiteral("3학년 2반"));
    EXPECT_EQ(reused.compact(3, 2), QStringLiteral("3-2"));
    // With no classes and no removed names, a custom class falls back to its number label.
    EXPECT_EQ(SpecialistClassLabeler().label(99, 7), QStringLiteral("사용자 학급 7"));
}

}  // namespace
}  // namespace quillory
