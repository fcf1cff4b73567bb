/*
 * Tests specialistCellOptions, which builds the choices for editing one cell of a specialist
 * teacher's grid. The input is a request holding a date, a period, and either a timetable entry or
 * an existing record, together with the teacher's subjects, the listed classes, a labeler, and the
 * currently chosen subject and class. The result holds the class options with their labels, the
 * subject options, whether the orphan notice shows, the class shown as chosen, and canSave. The
 * parameterised suite takes its initial choices from the request itself, while the last test
 * passes explicit choices.
 */
#include "app/features/class_log/utils/specialist_cell_options.h"
#include "tests/app/features/class_log/class_log_fixtures.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::specialistCell;
using test::specialistClass;
using test::specialistRecord;

const QDate kDay(2026, 4, 14);
// The teacher's subject list. A case's expected subject options differ from it only when a
// record's own subject has to be appended.
const QStringList kSubjects{"영어", "체육"};

// Each case supplies the inputs followed by the expected class labels, subject options, notice
// flag and saveability.
struct OptionsCase {
    const char* name;
    SpecialistCellRequest request;
    QList<SpecialistClass> classes;
    QStringList subjects;
    // Names the labeler uses for classes that are no longer listed, keyed by class number: {4,
    // "방과후"} names the removed class 99-4.
    QMap<int, QString> removedNames;
    QStringList classLabels;
    QStringList subjectOptions;
    bool orphanNotice;
    bool canSave;
};

// A request for period 2 on kDay that edits an existing record, so the options must keep that
// record's class and subject even when they are no longer offered.
SpecialistCellRequest withRecord(int grade, int classNumber, const QString& subject) {
    return {.date = kDay, .period = 2, .existing = specialistRecord(kDay, 2, grade, classNumber, subject)};
}

class SpecialistCellOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(SpecialistCellOptionsTest, OffersTheListsAndWhatTheCellHolds) {
    const OptionsCase& c = GetParam();
    // The chosen subject and class are the request's initial ones, taken from its record or
    // timetable entry, or nothing for an empty cell.
    const SpecialistCellOptions options = specialistCellOptions(
        c.request, c.subjects, c.classes, SpecialistClassLabeler(c.classes, c.removedNames),
        c.request.initialSubject(), c.request.initialClass());
    QStringList labels;
    for (const SpecialistClassOption& option : options.classes)
        labels.append(option.label);
    EXPECT_EQ(labels, c.classLabels);
    EXPECT_EQ(options.subjects, c.subjectOptions);
    EXPECT_EQ(options.showsOrphanNotice, c.orphanNotice);
    EXPECT_EQ(options.canSave(), c.canSave);
}

// Grade 99 classes show their own name ("방과후") instead of the grade and class label. A removed
// class is appended last with " (삭제됨)", and a name that already carries the mark is not marked
// twice. A record subject missing from the list is appended and stays chosen. A blank subject is
// not offered, so nothing can be saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialistCellOptionsTest,
    testing::Values(
        OptionsCase{"a timetable cell chooses its subject and class",
                    {.date = kDay, .period = 1, .timetableEntry = specialistCell(2, 1, 5, 1, "영어")},
                    {specialistClass(5, 1), specialistClass(99, 2, "방과후")},
                    kSubjects,
                    {},
                    {"5학년 1반", "방과후"},
                    kSubjects,
                    false,
                    true},
        OptionsCase{"an empty cell chooses nothing",
                    {.date = kDay, .period = 1},
                    {specialistClass(5, 1)},
                    kSubjects,
                    {},
                    {"5학년 1반"},
                    kSubjects,
                    false,
                    false},
        OptionsCase{"a record's old subject is appended and stays chosen",
                    withRecord(5, 1, "음악"),
                    {specialistClass(5, 1)},
                    kSubjects,
                    {},
                    {"5학년 1반"},
                    {"영어", "체육", "음악"},
                    false,
                    true},
        OptionsCase{"a removed class is listed last with the mark once",
                    withRecord(6, 3, "영어"),
                    {specialistClass(5, 1)},
                    kSubjects,
                    {},
                    {"5학년 1반", "6학년 3반 (삭제됨)"},
                    kSubjects,
                    true,
                    true},
        OptionsCase{"a removed named class already marked is not marked again",
                    withRecord(99, 4, "영어"),
                    {specialistClass(5, 1)},
                    kSubjects,
                    {{4, "방과후"}},
                    {"5학년 1반", "방과후 (삭제됨)"},
                    kSubjects,
                    true,
                    true},
        OptionsCase{"without subjects nothing can be saved",
                    withRecord(5, 1, "영어"),
                    {specialistClass(5, 1)},
                    {},
                    {},
                    {"5학년 1반"},
                    {"영어"},
                    false,
                    false},
        OptionsCase{"a blank record subject is not offered",
                    withRecord(5, 1, "  "),
                    {specialistClass(5, 1)},
                    kSubjects,
                    {},
                    {"5학년 1반"},
                    kSubjects,
                    false,
                    false}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return "case" + std::to_string(info.index); });

// The record belongs to removed class 6-3. Choosing listed class 5-1 hides the notice, yet 6-3
// stays in the list, giving two options.
TEST(SpecialistCellOptionsChoiceTest, ChoosingAListedClassHidesTheOrphanNotice) {
    const SpecialistCellRequest request = withRecord(6, 3, "영어");
    const QList<SpecialistClass> classes{specialistClass(5, 1)};
    const SpecialistCellOptions options =
        specialistCellOptions(request, kSubjects, classes, SpecialistClassLabeler(classes),
                              QStringLiteral("영어"), SpecialistClassKey{5, 1});
    EXPECT_FALSE(options.showsOrphanNotice);
    EXPECT_EQ(options.classes.size(), 2);
    EXPECT_TRUE(options.canSave());
    // A class no longer offered is not shown as chosen.
    EXPECT_FALSE(specialistCellOptions(request, kSubjects, classes, SpecialistClassLabeler(classes),
                                       QStringLiteral("영어"), SpecialistClassKey{4, 4})
                     .shownClass.has_value());
}

}  // namespace
}  // namespace quillory
