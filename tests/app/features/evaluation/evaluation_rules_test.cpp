/*
 * Checks the evaluation feature's subject, area and class rules and the workbook sheet-name rules
 * through table-driven cases, each labelled with SCOPED_TRACE so a failure names its case. The
 * subject tests go from timetable cells to a subject list, to an order that honours a stored
 * order, to the order stored after a drag. The sheet-name tests share one used-name set across
 * cases, so their order matters.
 */
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"
#include "app/features/evaluation/providers/subject_ordering.h"
#include "app/features/evaluation/services/evaluation_xlsx_exporter.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Puts every subject on weekday 1 with periods counting up from 1, so each one gets its own slot;
// for example, {"a","b"} gives periods 1 and 2.
QList<TimetableEntry> cells(const QStringList& subjects) {
    QList<TimetableEntry> entries;
    int period = 1;
    for (const QString& subject : subjects)
        entries.append(TimetableEntry{.weekday = 1, .period = period++, .subject = subject});
    return entries;
}

// Sorting is by UTF-16 code unit, not by locale, so "Music" comes before "music". Duplicates are
// judged after trimming, and the creative-activity names are dropped even when they are padded
// with spaces.
TEST(EvaluationSubjectRules, TimetableSubjectsAreTrimmedUniqueSortedAndSkipCreativeActivities) {
    struct Case {
        const char* what;
        QStringList cells;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"trimmed once", {" 국어 ", "국어", "\t국어"}, {"국어"}},
        {"code-unit order", {"수학", "국어", "과학"}, {"과학", "국어", "수학"}},
        {"creative activities and blanks add nothing",
         {"창체", "자율", "동아리", "진로", "봉사", "  ", "", " 창체 "},
         {}},
        {"case kept apart", {"music", "Music"}, {"Music", "music"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(timetableSubjectsOf(cells(c.cells)), c.expected);
    }
}

// Stored names that are no longer taught are skipped, and so are stored repeats. In the second
// case, the stored order 수학, 음악, 국어, 수학 yields 수학 and 국어, and the untaught 과학 is then appended.
TEST(EvaluationSubjectRules, StoredOrderFirstThenTheRestAscending) {
    struct Case {
        const char* what;
        QStringList subjects;
        QStringList stored;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"nothing stored", {"국어", "수학", "과학"}, {}, {"과학", "국어", "수학"}},
        {"no longer taught and a repeat skipped",
         {"국어", "수학", "과학"},
         {"수학", "음악", "국어", "수학"},
         {"수학", "국어", "과학"}},
        {"specialist names as stored, untrimmed", {" 음악", "미술"}, {"미술"}, {"미술", " 음악"}},
        {"exact names only", {"Music"}, {"music"}, {"Music"}},
        {"nothing taught", {}, {"국어"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orderSubjects(c.subjects, c.stored), c.expected);
    }
}

// Here to is a gap index counted before the item is removed, so moving from 0 to 3 places a after
// c. Stored names that are not shown are appended in stored order, each once.
TEST(EvaluationSubjectRules, ReorderStoresTheShownOrderThenOtherYearsSubjects) {
    struct Case {
        const char* what;
        QStringList shown;
        int from;
        int to;
        QStringList stored;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"first below the last", {"a", "b", "c"}, 0, 3, {}, {"b", "c", "a"}},
        {"last to the top", {"a", "b", "c"}, 2, 0, {}, {"c", "a", "b"}},
        {"onto itself", {"a", "b", "c"}, 1, 1, {}, {"a", "b", "c"}},
        {"last year's subject kept after the shown ones",
         {"a", "b", "c"},
         0,
         3,
         {"old", "a", "b", "c", "older"},
         {"b", "c", "a", "old", "older"}},
        {"a repeat in the stored order kept once", {"a", "b"}, 1, 0, {"x", "x", "a"}, {"b", "a", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reorderedSubjectOrder(c.shown, c.from, c.to, c.stored), c.expected);
    }
}

// A missing or unknown id falls back to the first entry. The result is nullopt only when the list
// is empty.
TEST(EvaluationSubjectRules, ShownAreaAndShownClass) {
    const QList<EvaluationArea> areas = {{"area_1", "말하기", 0}, {"area_2", "듣기", 1}};
    EXPECT_EQ(effectiveAreaId(areas, QString("area_2")), QString("area_2"));
    EXPECT_EQ(effectiveAreaId(areas, QString("area_gone")), QString("area_1"));
    EXPECT_EQ(effectiveAreaId(areas, std::nullopt), QString("area_1"));
    EXPECT_EQ(effectiveAreaId({}, QString("area_1")), std::nullopt);

    const QList<SpecialistClass> classes = {{.grade = 3, .classNumber = 1}, {.grade = 3, .classNumber = 2}};
    // EvalClassKey is written here as {class number, grade}.
    EXPECT_EQ(effectiveClassKey(classes, EvalClassKey{2, 3}), (EvalClassKey{2, 3}));
    // Both numbers must match: grade 4 class 2 is not taught.
    EXPECT_EQ(effectiveClassKey(classes, EvalClassKey{2, 4}), (EvalClassKey{1, 3}));
    EXPECT_EQ(effectiveClassKey(classes, std::nullopt), (EvalClassKey{1, 3}));
    EXPECT_EQ(effectiveClassKey({}, EvalClassKey{1, 3}), std::nullopt);

    EXPECT_EQ(nextAreaOrder({}), 0);
    // The next order is the highest existing order plus one, not the count: orders 0 and 2 give 3.
    EXPECT_EQ(nextAreaOrder({{"a", "x", 0}, {"c", "z", 2}}), 3);
}

// Forbidden characters become underscores, edge apostrophes are stripped, and an empty result
// becomes 과목. The name is cut to 31 UTF-16 units without splitting a surrogate pair, so 30 a's
// plus an emoji (32 units) loses the whole emoji.
TEST(EvaluationSheetNames, CleaningKeepsAWorkbookSheetName) {
    const QString emoji = QStringLiteral("😀");
    struct Case {
        const char* what;
        QString name;
        QString expected;
    };
    const QList<Case> cases = {
        {"slash", "미술/공예", "미술_공예"},
        {"every forbidden character", "a:b\\c/d?e*f[g]h", "a_b_c_d_e_f_g_h"},
        {"edge apostrophes", "''국어'", "국어"},
        {"only apostrophes", "'''", "과목"},
        {"white space only", "   ", "과목"},
        {"40 characters cut to 31", QString(40, u'가'), QString(31, u'가')},
        {"apostrophe left at the cut", QString(30, u'a') + "'b", QString(30, u'a')},
        {"emoji across the cut", QString(30, u'a') + emoji, QString(30, u'a')},
        {"emoji before the cut", QString(29, u'a') + emoji + "b", QString(29, u'a') + emoji},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EvaluationXlsxExporter::sanitizeSheetName(c.name), c.expected);
    }
}

// Names are compared case-insensitively: the stored "sheet1" blocks "Sheet1", and "History" is
// refused even though it is not in the set. The suffix starts at _2 and counts up.
TEST(EvaluationSheetNames, TakenNamesGetASuffixWithinTheLimit) {
    QSet<QString> used = {"sheet1"};
    const QString long40 = QString(40, u'가');
    const QString twin = QString(31, u'가') + QString(9, u'나');
    struct Case {
        const char* what;
        QString name;
        QString expected;
    };
    const QList<Case> cases = {
        {"reserved History", "History", "History_2"},
        {"the default sheet's name", "Sheet1", "Sheet1_2"},
        {"first 슬기로운생활", "슬기로운생활", "슬기로운생활"},
        {"second 슬기로운생활", "슬기로운생활", "슬기로운생활_2"},
        {"third 슬기로운생활", "슬기로운생활", "슬기로운생활_3"},
        {"letter case", "SHEET1_2", "SHEET1_2_2"},
        {"40 characters", long40, QString(31, u'가')},
        {"its twin", twin, QString(29, u'가') + "_2"},
        {"an emoji at the suffix's cut", QString(28, u'a') + QStringLiteral("😀x"), QString(28, u'a') + "😀x"},
        {"its twin cut before the emoji", QString(28, u'a') + QStringLiteral("😀x"), QString(28, u'a') + "_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EvaluationXlsxExporter::uniqueSheetName(c.name, used), c.expected);
    }
    // Accepted names are recorded in lower case.
    EXPECT_TRUE(used.contains("history_2"));
}

}  // namespace
}  // namespace quillory
