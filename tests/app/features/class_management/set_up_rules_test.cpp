/*
 * Checks three pure rules of the class setup without any widgets: whether the class info form
 * follows a newly stored record, how the custom class's subject choice is seeded and saved, and
 * how many setup steps count as done. Each test is table-driven: a row names its case, passes its
 * inputs to the rule and compares the result. The row name is streamed after each check, so a
 * failure says which row broke.
 */
#include "app/features/class_management/utils/class_info_form.h"
#include "app/features/class_management/utils/custom_class_subjects.h"
#include "app/features/class_management/view/class_setup_checklist.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Builds a ClassInfo with only grade, class number and optional maxPeriods set; every other field
// keeps its default, so the rows differ only in what they name.
ClassInfo classOf(int grade, int number, std::optional<int> maxPeriods = std::nullopt) {
    ClassInfo info;
    info.grade = grade;
    info.classNumber = number;
    info.maxPeriods = maxPeriods;
    return info;
}

// followStoredRecord compares the form, the record last copied into it and the record now stored,
// and answers fill, keep or remember. A form that still shows the last copy is filled with a
// changed record, as in "untouched, changed elsewhere". A form whose number text differs from the
// copy keeps its edit, as in "edited, changed elsewhere". A form that already shows what the new
// record would show only remembers it.
TEST(ClassInfoFormTest, FollowsTheStoredRecordWithoutLosingEdits) {
    const ClassInfo third = classOf(3, 2, 6);
    ClassInfo renamed = third;
    renamed.customName = QStringLiteral("이름만 바뀜");
    const ClassInfo fourth = classOf(4, 1, 7);
    const struct {
        const char* name;
        ClassInfoForm form;
        std::optional<ClassInfo> lastSynced;
        ClassInfo record;
        RecordFollow expected;
    } cases[] = {
        {"first fill", {}, std::nullopt, third, RecordFollow::fill},
        {"already shown", {3, "2", 6}, classOf(1, 1), third, RecordFollow::remember},
        {"other fields changed", {5, "9", 8}, third, renamed, RecordFollow::remember},
        {"untouched, changed elsewhere", {3, "2", 6}, third, fourth, RecordFollow::fill},
        {"edited, changed elsewhere", {3, "5", 6}, third, fourth, RecordFollow::keep},
        {"007 is not 7", {3, "007", 6}, classOf(3, 1, 6), classOf(3, 7, 6), RecordFollow::keep},
        {"grade 99 shows as grade 1", {1, "4", 6}, third, classOf(99, 4), RecordFollow::remember},
    };
    for (const auto& c : cases)
        EXPECT_EQ(followStoredRecord(c.form, c.lastSynced, c.record), c.expected) << c.name;

    // ClassInfoForm::from maps a stored record to what the form shows: grade 99 becomes grade 1,
    // number 12 becomes the text "12" and 9 maximum periods become 8, which is why the last row of
    // the table expects remember.
    EXPECT_EQ(ClassInfoForm::from(classOf(99, 12, 9)), (ClassInfoForm{1, QStringLiteral("12"), 8}));
    // parseClassNumber accepts digits with leading zeros, so "007" gives 7, within 1 to 99; 0,
    // 100, letters and the empty text all give nullopt.
    for (const auto& [text, number] : {std::pair<const char*, std::optional<int>>{"007", 7},
                                       {"99", 99},
                                       {"1", 1},
                                       {"0", std::nullopt},
                                       {"100", std::nullopt},
                                       {"abc", std::nullopt},
                                       {"", std::nullopt}}) {
        EXPECT_EQ(parseClassNumber(QString::fromUtf8(text)), number) << text;
    }
}

// customClassInitialSelection picks the subjects ticked when the custom class's form opens, and
// orderedCustomClassSubjects turns a chosen set into the list that is saved.
TEST(CustomClassSubjectsTest, StartsFromTheSavedChoiceAndSavesInTheFixedOrder) {
    const QStringList codingAndMedia{QStringLiteral("코딩"), QStringLiteral("미디어")};
    // A custom class, grade 99, saved with 국어, 코딩 and 미디어 while 코딩 and 미디어 were the user's own
    // subjects.
    ClassInfo custom = classOf(99, 1);
    custom.customSubjects =
        QStringList{QStringLiteral("국어"), QStringLiteral("코딩"), QStringLiteral("미디어")};
    custom.customKnownMine = codingAndMedia;

    // With no stored record and no own subjects nothing is ticked; for an ordinary class such as
    // 3학년 2반 every own subject starts ticked.
    EXPECT_EQ(customClassInitialSelection(std::nullopt, {}), QStringList());
    EXPECT_EQ(customClassInitialSelection(classOf(3, 2), codingAndMedia), codingAndMedia);
    // 로봇 was created after the last save; 코딩 was deleted since.
    EXPECT_EQ(customClassInitialSelection(custom, {QStringLiteral("미디어"), QStringLiteral("로봇")}),
              (QStringList{QStringLiteral("국어"), QStringLiteral("미디어"), QStringLiteral("로봇")}));

    const struct {
        const char* name;
        QStringList chosen;
        QStringList mine;
        QStringList saved;
    } cases[] = {
        {"standard first, then own", {"미디어", "국어", "코딩"}, codingAndMedia, {"국어", "코딩", "미디어"}},
        {"a deleted own subject is dropped", {"코딩", "로봇"}, {"로봇"}, {"로봇"}},
        {"an own 영어 is the standard one", {"영어"}, {"영어", "코딩"}, {"영어"}},
        {"spelling of the list, once", {"ai"}, {"AI", "ai"}, {"AI"}},
    };
    // The chosen names are lowercased first, yet the saved names take the spelling of the standard
    // list or the user's own list: standard subjects come first, own subjects follow in the order
    // of the own list, a deleted own subject drops out, and case variants such as AI and ai are
    // saved once, as AI.
    for (const auto& c : cases)
        EXPECT_EQ(orderedCustomClassSubjects(lowerCased(c.chosen), c.mine), c.saved) << c.name;
    // An own subject equal to a standard one, 영어, is dropped; English is a different text and
    // stays, after 코딩 as in the input.
    EXPECT_EQ(ownSubjectsBeyondStandard(
                  {QStringLiteral("영어"), QStringLiteral("코딩"), QStringLiteral("English")}),
              (QStringList{QStringLiteral("코딩"), QStringLiteral("English")}));
}

// classSetupStepsDone counts four steps, one for each input, and gives 0 to 4. A step counts only
// when it holds a stored, non-empty value. A loading or failed input counts when it still carries
// a previous value, so one reloading or failed input among four done ones gives 3.
TEST(ClassSetupChecklistTest, CountsOnlyLoadedStepsThatAreDone) {
    using Info = state::AsyncValue<std::optional<ClassInfo>>;
    using Students = state::AsyncValue<QList<Student>>;
    using Cells = state::AsyncValue<QList<TimetableEntry>>;
    using Dates = state::AsyncValue<std::optional<SemesterSettings>>;
    // One exception pointer serves every failed input; only the failed state matters here, not the
    // message.
    const auto failed = std::make_exception_ptr(std::runtime_error("read failed"));
    const Info stored = Info::data(classOf(3, 2));
    const Students oneStudent = Students::data({Student{.name = QStringLiteral("김하늘")}});
    const Cells oneCell =
        Cells::data({TimetableEntry{.weekday = 1, .period = 1, .subject = QStringLiteral("국어")}});
    // An empty SemesterSettings still counts as a stored step, unlike nullopt, as the "dates only"
    // row expects 1.
    const Dates dates = Dates::data(SemesterSettings{});
    const struct {
        const char* name;
        Info info;
        Students students;
        Cells cells;
        Dates dates;
        int done;
    } cases[] = {
        {"nothing stored", Info::data(std::nullopt), Students::data({}), Cells::data({}),
         Dates::data(std::nullopt), 0},
        {"everything", stored, oneStudent, oneCell, dates, 4},
        {"all loading", Info::loading(), Students::loading(), Cells::loading(), Dates::loading(), 0},
        {"all failed", Info::error(failed), Students::error(failed), Cells::error(failed),
         Dates::error(failed), 0},
        {"reloading after a value", Info::loading().withPrevious(stored), oneStudent, oneCell, dates, 3},
        {"failed after a value", stored, Students::error(failed).withPrevious(oneStudent), oneCell, dates, 3},
        {"dates only", Info::data(std::nullopt), Students::data({}), Cells::data({}), dates, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classSetupStepsDone(c.info, c.students, c.cells, c.dates), c.done) << c.name;
}

}  // namespace
}  // namespace quillory
