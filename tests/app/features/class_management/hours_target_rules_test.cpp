/*
 * Checks the pure rules behind the hours-target editors: parsing typed hour fields, picking a
 * semester, building the homeroom and specialist subject lists, and merging edited fields into
 * stored specialist targets. Small builders make timetable cells and classes with only the fields
 * these rules read. Most tests run a table of cases through one rule function and compare with the
 * expected value. The save tests go through fromMap and toFirestore, so they also check that
 * entries the reader could not interpret come back as stored unless a field replaced their class.
 */
#include "app/features/class_management/utils/hours_target_rules.h"

#include "app/core/constants/subject_catalog.h"

#include <QDebug>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Builds a homeroom timetable cell and leaves every other TimetableEntry field at its default.
TimetableEntry cell(int weekday, int period, const QString& subject, bool specialist) {
    TimetableEntry entry;
    entry.weekday = weekday;
    entry.period = period;
    entry.subject = subject;
    entry.isSpecialist = specialist;
    return entry;
}

// Every specialist cell is put on weekday 1, so cells differ only by period, subject and class;
// period 7 is the one beyond the limit of 6 that the tests pass.
SpecialistTimetableEntry classCell(int period, const QString& subject, int grade, int classNumber) {
    return {.weekday = 1, .period = period, .subject = subject, .grade = grade, .classNumber = classNumber};
}

// The id comes from makeId, and the expected maps below key classes as "3_1" for grade 3, class 1.
SpecialistClass specialistClass(int grade, int classNumber) {
    return {.id = SpecialistClass::makeId(grade, classNumber), .grade = grade, .classNumber = classNumber};
}

// Leading zeros and surrounding spaces are accepted, a minus sign is kept, and empty, fractional
// or non-numeric text reads as 0.
TEST(HoursTargetRulesTest, FieldTextsAndStoredHours) {
    const struct {
        QString text;
        int hours;
    } cases[] = {{"007", 7}, {"", 0}, {"0", 0}, {"00", 0}, {" 25 ", 25}, {"1.5", 0}, {"-3", -3}, {"abc", 0}};
    for (const auto& each : cases)
        EXPECT_EQ(hoursFromText(each.text), each.hours) << each.text.toStdString();
    // A missing target and a target of 0 both show as an empty field, so clearing a field and
    // typing 0 look the same.
    EXPECT_EQ(hoursText(std::nullopt), "");
    EXPECT_EQ(hoursText(0), "");
    EXPECT_EQ(hoursText(12), "12");
}

// With no semester picked, the index follows the current semester less one (2 gives 1); once a
// semester is picked, the current one no longer matters.
TEST(HoursTargetRulesTest, SemesterIndexFollowsTodayUntilPicked) {
    EXPECT_EQ(semesterIndexFor(std::nullopt, 2), 1);
    EXPECT_EQ(semesterIndexFor(std::nullopt, 1), 0);
    EXPECT_EQ(semesterIndexFor(0, 2), 0);
    EXPECT_EQ(semesterIndexFor(1, 1), 1);
}

TEST(HoursTargetRulesTest, HomeroomColumns) {
    // The grade-5 catalogue with the custom subject added is the base whenever a case gives no
    // base of its own.
    const QStringList catalogue = SubjectCatalog::forTimetable(5, {QStringLiteral("코딩")});
    const QStringList custom{QStringLiteral("코딩")};
    const struct {
        const char* name;
        std::optional<QStringList> base;
        SubjectHours saved;
        QStringList timetable;
        QStringList extras;  // after the base columns (the catalogue's without a base)
    } cases[] = {
        {"catalogue only", std::nullopt, {}, {}, {}},
        {"saved reserved name gets no column from the catalogue; the same on the timetable does",
         std::nullopt,
         {{"슬생", 4}},
         {"즐생"},
         {"즐생"}},
        {"봉사 never, saved or taught", std::nullopt, {{"봉사", 3}, {" 봉사 ", 2}}, {"봉사"}, {}},
        {"only targets above 0 and with a name",
         std::nullopt,
         {{"요리", 0}, {"  ", 3}, {"독서", 2}},
         {""},
         {"독서"}},
        {"extras by code units, a repeated cell once",
         std::nullopt,
         {{"zeta", 1}, {"가나", 2}},
         {"Alpha", "국어", "Alpha"},
         {"Alpha", "zeta", "가나"}},
        {"a saved name is taken as stored", std::nullopt, {{" 요리", 2}}, {}, {" 요리"}},
        {"custom class: no reserved-name test on its saved targets",
         QStringList{"코딩", "국어"},
         {{"슬생", 4}, {"국어", 2}},
         {"수학"},
         {"수학", "슬생"}},
    };
    // Every case expects the base columns unchanged, followed by the extras in the order listed.
    for (const auto& each : cases) {
        const QStringList base = each.base.value_or(catalogue);
        // Cases cover reserved names, 봉사 never getting a column, targets of 0 or blank names being
        // skipped, extras sorted by UTF-16 code units ("Alpha" before "zeta" before "가나"), a
        // repeated timetable cell giving one column, and saved names kept untrimmed.
        EXPECT_EQ(hoursTargetColumns(each.base, custom, 5, each.saved, each.timetable), base + each.extras)
            << each.name;
    }
}

TEST(HoursTargetRulesTest, TimetableSubjectsOfTheHomeroomTeacher) {
    const QList<TimetableEntry> cells{cell(1, 1, " 국어 ", false), cell(1, 2, "영어", true),
                                      cell(1, 7, "과학", false), cell(2, 1, "국어", false)};
    // Only non-specialist cells up to period 6 count: " 국어 " is trimmed, 영어 (specialist) and 과학
    // (period 7) drop out, and 국어 appears twice because duplicates are kept.
    EXPECT_EQ(homeroomTimetableSubjects(cells, 6), (QStringList{"국어", "국어"}));
}

TEST(HoursTargetRulesTest, CreativeGroupComesLast) {
    // Subjects keep their input order within each group, and the second group is empty when no
    // creative-activity subject is given.
    EXPECT_EQ(hoursColumnGroups({"국어", "자율", "수학", "진로", "동아리"}),
              (HoursColumnGroups{{"국어", "수학"}, {"자율", "진로", "동아리"}}));
    EXPECT_EQ(hoursColumnGroups({"국어", "수학"}), (HoursColumnGroups{{"국어", "수학"}, {}}));
}

TEST(HoursTargetRulesTest, SpecialistSubjectsInFirstFlaggedCellOrder) {
    const QList<TimetableEntry> cells{
        cell(1, 1, "영어", true),   cell(1, 2, "체육", false), cell(1, 7, "과학", true),
        cell(2, 1, " 음악 ", true), cell(2, 2, "영어", true),  cell(2, 3, "", true),
    };
    const SubjectHours saved{{"과학", 0}, {"체육", 3}, {"도덕", 2}, {"영어", 5}};
    // Flagged cells up to period 6 give 영어 and the trimmed 음악 once each; 과학 at period 7, the blank
    // name and the unflagged 체육 cell give nothing. Saved targets above 0 that are not listed yet
    // follow, 도덕 before 체육, while 과학 with 0 stays out.
    EXPECT_EQ(specialistHoursSubjects(cells, 6, saved), (QStringList{"영어", "음악", "도덕", "체육"}));
    EXPECT_EQ(specialistHoursSubjects({}, 6, {}), QStringList());
}

TEST(HoursTargetRulesTest, SubjectsPerClassFromBothSemesters) {
    const QList<SpecialistClass> classes{specialistClass(3, 1), specialistClass(4, 2),
                                         specialistClass(99, 1)};
    const QList<SpecialistTimetableEntry> cells{
        classCell(1, "음악", 3, 1), classCell(2, " 미술 ", 3, 1), classCell(7, "체육", 3, 1),
        classCell(1, "음악", 5, 5), classCell(3, "  ", 3, 1),     classCell(1, "연극", 99, 1),
        classCell(4, "가창", 3, 1), classCell(2, "음악", 3, 1),
    };
    const QMap<QString, QStringList> expected{
        {"3_1", {"가창", "미술", "음악"}}, {"4_2", {}}, {"99_1", {"연극"}}};
    // Every listed class gets an entry, even 4_2 with no cells. Cells of the unlisted class 5_5
    // are ignored, and period 7 and blank names are dropped. Names are trimmed, repeated 음악
    // appears once, and the list is sorted. Grade 99 is still counted.
    EXPECT_EQ(subjectsPerClass(classes, cells, 6), expected);
}

TEST(HoursTargetRulesTest, TeacherTargetFromFields) {
    SpecialistTeacherHoursTarget stored;
    stored.semester1 = {{"3_2", {{"음악", 1}, {"미술", 2}}},
                        {"4_1", {{"영어", 3}}},
                        {"5_3", {{"체육", 4}}},
                        {"3_1", {{"음악", 10}, {"미술", 5}}}};
    stored.semester2 = {
        {"3_2", {{"음악", 1}}}, {"4_1", {{"영어", 2}}}, {"5_3", {{"체육", 1}}}, {"3_1", {{"미술", 5}}}};
    // Field keys are "class|semester|subject"; everything after the second bar is the subject, so
    // "6_1|1|a|b" targets subject "a|b", while "bad|key" has too few parts and is ignored.
    const QMap<QString, QString> fields{
        {"3_2|1|음악", "2"},   {"3_2|1|미술", ""},   // a subject cleared within a class
        {"3_2|2|음악", ""},    {"3_2|2|미술", "0"},  // every field of a class emptied in semester 2
        {"4_1|1|영어", "3"},   {"4_1|2|영어", ""},
        {"3_1|1|음악", "11"},  {"3_1|2|음악", ""},    // 미술 only in hidden periods: no field
        {"6_1|1|a|b", " 12 "}, {"6_1|2|a|b", "1.5"},  // a subject holding "|"
        {"6_2|1|국어", "-3"},  {"bad|key", "9"},
        {"7_1|x|국어", "5"},  // an unreadable semester counts as semester 1
    };
    SpecialistTeacherHoursTarget expected;
    expected.semester1 = {{"3_2", {{"음악", 2}}},
                          {"4_1", {{"영어", 3}}},
                          {"5_3", {{"체육", 4}}},  // untouched class: kept
                          {"6_1", {{"a|b", 12}}},
                          {"7_1", {{"국어", 5}}},
                          {"3_1", {{"음악", 11}, {"미술", 5}}}};  // a subject without a field: kept
    // Semester 2 loses 3_2 and 4_1 because all their fields are empty. 6_1 drops out because "1.5"
    // reads as 0. 3_1 keeps 미술 5 because 미술 has no field and is still taught.
    expected.semester2 = {{"5_3", {{"체육", 1}}}, {"3_1", {{"미술", 5}}}};
    const QMap<QString, QStringList> taught{{"3_1", {"미술", "음악"}}};
    // 6_2 is absent because -3 is not above 0, and 3_2 loses its cleared 미술 even though taught has
    // no entry for 3_2.
    EXPECT_EQ(teacherHoursTargetFromFields(stored, fields, taught), expected);
}

// Class 3-1 has a field for 음악 only; what becomes of its stored targets of the other subjects depends
// on whether the timetable still assigns them to the class.
TEST(HoursTargetRulesTest, ASubjectWithoutAFieldKeepsItsTargetOnlyWhileTheClassIsTaughtIt) {
    const struct {
        const char* why;
        QString musicField;
        std::optional<QStringList> taught;  // by the whole timetable, hidden periods included; none unread
        SubjectHours expected;
    } cases[] = {
        {"미술 taught only in hidden periods",
         "11",
         QStringList{"미술", "음악"},
         {{"음악", 11}, {"미술", 5}}},
        {"미술 gone from the timetable", "11", QStringList{"음악"}, {{"음악", 11}}},
        {"미술 gone, 음악 typed as \"007\"", "007", QStringList{"음악"}, {{"음악", 7}}},
        {"미술 still taught, 음악 cleared", "", QStringList{"미술", "음악"}, {{"미술", 5}}},
        {"미술 gone, 음악 cleared", "", QStringList{"음악"}, {}},
        {"the timetable not read for now", "11", std::nullopt, {{"음악", 11}, {"미술", 5}}},
    };
    SpecialistTeacherHoursTarget stored;
    stored.semester1 = {{"3_1", {{"음악", 10}, {"미술", 5}}}, {"5_3", {{"체육", 4}}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        std::optional<QMap<QString, QStringList>> taught;
        if (each.taught)
            taught = QMap<QString, QStringList>{{"3_1", *each.taught}, {"5_3", {}}};
        const SpecialistTeacherHoursTarget target =
            teacherHoursTargetFromFields(stored, {{"3_1|1|음악", each.musicField}}, taught);
        EXPECT_EQ(target.semester1.value("3_1"), each.expected);
        // A class left with no targets is removed from the semester rather than kept as an empty
        // map.
        EXPECT_EQ(target.semester1.contains("3_1"), !each.expected.isEmpty());
        // A class without fields keeps its targets, whatever its timetable.
        EXPECT_EQ(target.semester1.value("5_3"), (SubjectHours{{"체육", 4}}));
    }
}

// Equal in value and in kind at every level: stored text stays text, a 64-bit number stays one.
bool sameStored(const QVariant& actual, const QVariant& expected) {
    // Types are compared first because QVariant equality converts between types, which would let 4
    // match "4" or an int match a 64-bit value.
    if (actual.typeId() != expected.typeId())
        return false;
    if (actual.typeId() != QMetaType::QVariantMap)
        return actual == expected;
    const QVariantMap actualMap = actual.toMap();
    const QVariantMap expectedMap = expected.toMap();
    // Both key lists come sorted from QVariantMap, so comparing them as lists is the same as
    // comparing the key sets.
    if (actualMap.keys() != expectedMap.keys())
        return false;
    for (auto entry = expectedMap.cbegin(); entry != expectedMap.cend(); ++entry) {
        if (!sameStored(actualMap.value(entry.key()), entry.value()))
            return false;
    }
    return true;
}

// The document is saved whole from what was read: what could not be read goes back as it was stored,
// unless the save replaced that class.
TEST(HoursTargetRulesTest, ASaveWritesBackWhatItCouldNotRead) {
    // 12345678901 exceeds the 32-bit range, so the save only matches if it keeps the value as a
    // 64-bit number.
    const QVariant big = Q_INT64_C(12345678901);
    const struct {
        const char* why;
        QVariantMap stored;
        QMap<QString, QString> fields;
        QVariantMap saved;
    } cases[] = {
        {"classes without fields keep their unread entries",
         {{"semester1",
           QVariantMap{
               {"3_1", QVariantMap{{"음악", 10}}}, {"5_3", QVariantMap{{"체육", "4"}}}, {"6_1", "junk"}}},
          {"semester2", QVariantMap{{"5_3", QVariantMap{{"체육", big}}}}}},
         {{"3_1|1|음악", "11"}, {"3_1|2|음악", ""}},
         {{"semester1",
           QVariantMap{
               {"3_1", QVariantMap{{"음악", 11}}}, {"5_3", QVariantMap{{"체육", "4"}}}, {"6_1", "junk"}}},
          {"semester2", QVariantMap{{"5_3", QVariantMap{{"체육", big}}}}}}},
        {"a class with a field is replaced, its unread subject with it",
         {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 10}, {"체육", "4"}}}}}},
         {{"3_1|1|음악", "12"}},
         {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 12}}}}}, {"semester2", QVariantMap{}}}},
        {"a class whose fields are all emptied goes, its unread subject with it",
         {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 10}, {"체육", "4"}}},
                                    {"5_3", QVariantMap{{"체육", "4"}}}}}},
         {{"3_1|1|음악", ""}},
         {{"semester1", QVariantMap{{"5_3", QVariantMap{{"체육", "4"}}}}}, {"semester2", QVariantMap{}}}},
        {"an unread class with a field is replaced",
         {{"semester1", QVariantMap{{"6_1", "junk"}}}},
         {{"6_1|1|음악", "5"}},
         {{"semester1", QVariantMap{{"6_1", QVariantMap{{"음악", 5}}}}}, {"semester2", QVariantMap{}}}},
        {"a semester that is no map stays while nothing is saved into it",
         {{"semester1", "junk"}, {"semester2", QVariantMap{{"3_1", QVariantMap{{"음악", 3}}}}}},
         {{"3_1|1|음악", ""}, {"3_1|2|음악", "4"}},
         {{"semester1", "junk"}, {"semester2", QVariantMap{{"3_1", QVariantMap{{"음악", 4}}}}}}},
        {"a semester that is no map becomes one to hold a class",
         {{"semester1", "junk"}},
         {{"3_1|1|음악", "5"}},
         {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 5}}}}}, {"semester2", QVariantMap{}}}},
        {"a fraction counts as read and is saved whole",
         {{"semester1", QVariantMap{{"5_3", QVariantMap{{"체육", 34.7}}}}}},
         {{"3_1|1|음악", "1"}},
         {{"semester1", QVariantMap{{"3_1", QVariantMap{{"음악", 1}}}, {"5_3", QVariantMap{{"체육", 34}}}}},
          {"semester2", QVariantMap{}}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        const QVariantMap saved =
            teacherHoursTargetFromFields(SpecialistTeacherHoursTarget::fromMap(each.stored), each.fields,
                                         std::nullopt)
                .toFirestore();
        // The saved map is printed through QDebug so that a failure shows readable contents.
        QString shown;
        QDebug(&shown) << saved;
        EXPECT_TRUE(sameStored(saved, each.saved)) << shown.toStdString();
    }
}

TEST(HoursTargetRulesTest, ReflectedSemesterFromFields) {
    const SemesterHoursChange change =
        semesterHoursChange({{"국어", "34"}, {"수학", " 25 "}, {"음악", ""}, {"체육", "0"}});
    // Fields parse like other hour fields: "34" and " 25 " become targets, and the empty and "0"
    // fields list their subjects to be cleared.
    EXPECT_EQ(change, (SemesterHoursChange{{{"국어", 34}, {"수학", 25}}, {"음악", "체육"}}));
}

}  // namespace
}  // namespace quillory
