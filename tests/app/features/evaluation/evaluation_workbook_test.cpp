/*
 * Checks the evaluation workbook export. build takes a class, a moment, per-subject evaluation
 * plans, per-subject pupil results and the roster, and returns a file name plus xlsx bytes. The
 * tests read those bytes back with the workbook reader to inspect sheet names, cell values and
 * kinds, styles and column widths. They cover area column order, comments and pupils that are
 * dropped, file naming with and without a class, repeated sheet names, and the length limit on one
 * cell's text.
 */
#include "app/features/evaluation/services/evaluation_xlsx_exporter.h"
#include "platform/xlsx/workbook_error.h"
#include "tests/support/pupils.h"
#include "tests/support/workbook_reader.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::pupil;

// A fixed moment keeps the expected file names predictable; only its date part appears in them.
const QDateTime kNow(QDate(2026, 3, 15), QTime(9, 30));

// Starts from an empty evaluation of the subject and replaces its areas with the given list.
Evaluation plan(const QString& subject, QList<EvaluationArea> areas) {
    Evaluation evaluation = Evaluation::empty(subject);
    evaluation.areas = std::move(areas);
    return evaluation;
}

// Pairs a pupil id with that pupil's comments, keyed by area id.
EvaluationResult result(const QString& pupilId, QMap<QString, QString> comments) {
    return EvaluationResult{pupilId, std::move(comments)};
}

// Only grade and class number are set; every other ClassInfo field keeps its default.
ClassInfo classOf(int grade, int number) {
    ClassInfo info;
    info.grade = grade;
    info.classNumber = number;
    return info;
}

TEST(EvaluationWorkbook, OneStyledSheetPerSubjectWithAreasAndPupilsByNumber) {
    // Areas handed in out of order; a subject without areas; comments of a deleted area and of a pupil
    // no longer on the roster.
    const QList<Evaluation> plans = {
        plan("국어", {{"area_b", "듣기", 1}, {"area_a", "말하기", 0}}),
        plan("도덕", {}),
        plan("슬생", {{"area_s", "탐구", 0}}),
    };
    // Results are keyed by subject name. 슬생 has no entry at all, which the second sheet below
    // relies on.
    const QMap<QString, QList<EvaluationResult>> results = {
        {"국어",
         {result("p2", {{"area_a", "또박또박 말함"}, {"area_gone", "지운 영역"}}),
          result("gone", {{"area_a", "전학 간 학생"}})}},
        {"도덕", {result("p1", {{"area_x", "영역 없는 과목"}})}},
    };
    // The roster is given in reverse number order, but rows are sorted by number: 김하늘 (1) lands in
    // row 2 and 이바다 (2) in row 3.
    const QList<Student> pupils = {pupil("p2", 2, "이바다"), pupil("p1", 1, "김하늘")};

    const EvaluationXlsxExporter::Built built =
        EvaluationXlsxExporter::build(classOf(5, 3), kNow, plans, results, pupils);
    // The name joins the grade and class from classOf(5, 3) with the date of kNow.
    EXPECT_EQ(built.fileName, QStringLiteral("학생평가_5학년3반_2026-03-15.xlsx"));
    const test::WorkbookContents contents = test::readWorkbook(built.bytes);
    // 도덕 has no areas and gets no sheet. 슬생 is written out as 슬기로운생활. The remaining sheets follow
    // plan order.
    ASSERT_EQ(contents.sheetNames(), (QStringList{"국어", "슬기로운생활"}));

    const test::WorkbookSheet& korean = contents.sheet("국어");
    // Area columns follow each area's third field, not the order handed in: 말하기 (0) comes before
    // 듣기 (1).
    const QList<QPair<QString, QString>> header = {
        {"A1", "번호"}, {"B1", "이름"}, {"C1", "말하기"}, {"D1", "듣기"}};
    for (const auto& [reference, text] : header) {
        SCOPED_TRACE(reference.toStdString());
        const test::WorkbookCell cell = korean.cell(reference);
        EXPECT_EQ(cell.value.toString(), text);
        EXPECT_EQ(cell.fill, "#2E3047");
        EXPECT_EQ(cell.fontColor, "#FFFFFF");
        EXPECT_TRUE(cell.bold);
        EXPECT_EQ(cell.horizontal, "center");
        EXPECT_EQ(cell.vertical, "center");
        EXPECT_EQ(cell.borders.all(), "thin");
    }
    // No column follows the last area.
    EXPECT_EQ(korean.cell("E1").kind, "empty");

    EXPECT_EQ(korean.cell("A2").kind, "number");
    EXPECT_EQ(korean.cell("A2").value.toInt(), 1);
    EXPECT_EQ(korean.cell("B2").value.toString(), "김하늘");
    EXPECT_EQ(korean.cell("A3").value.toInt(), 2);
    EXPECT_EQ(korean.cell("B3").value.toString(), "이바다");
    EXPECT_EQ(korean.cell("C3").value.toString(), "또박또박 말함");
    // The number and name cells of body rows share one grey, centred, bordered, non-bold style.
    for (const QString& reference : QStringList{"A2", "B3"}) {
        const test::WorkbookCell cell = korean.cell(reference);
        EXPECT_EQ(cell.fill, "#F5F5F5");
        EXPECT_EQ(cell.horizontal, "center");
        EXPECT_EQ(cell.vertical, "center");
        EXPECT_EQ(cell.borders.all(), "thin");
        EXPECT_FALSE(cell.bold);
    }
    // An empty comment is a text cell holding the empty text, with its border; no fill, no alignment.
    for (const QString& reference : QStringList{"C2", "D2", "D3"}) {
        const test::WorkbookCell cell = korean.cell(reference);
        EXPECT_EQ(cell.kind, "text") << reference.toStdString();
        EXPECT_EQ(cell.value, QVariant(QString())) << reference.toStdString();
        EXPECT_EQ(cell.borders.all(), "thin");
        EXPECT_EQ(cell.fill, "");
    }
    EXPECT_EQ(korean.cell("A4").kind, "empty");  // the pupil off the roster has no row
    EXPECT_NEAR(korean.columnWidths.value("A"), 6, 0.72);
    EXPECT_NEAR(korean.columnWidths.value("B"), 12, 0.72);
    EXPECT_NEAR(korean.columnWidths.value("C"), 40, 0.72);
    EXPECT_NEAR(korean.columnWidths.value("D"), 40, 0.72);

    // A subject without results still lists every pupil.
    const test::WorkbookSheet& life = contents.sheet("슬기로운생활");
    // 슬생 has no results, yet its sheet lists both pupils with empty comment cells.
    EXPECT_EQ(life.cell("C1").value.toString(), "탐구");
    EXPECT_EQ(life.cell("B3").value.toString(), "이바다");
    EXPECT_EQ(life.cell("C3").value, QVariant(QString()));
}

// Without a class the file name carries only the date. 슬생 expands to the same name as the first
// plan and becomes 슬기로운생활_2. Sheet1 becomes Sheet1_2 even though no other plan uses that name.
TEST(EvaluationWorkbook, FileNameWithoutClassAndSheetsOfEqualFullNames) {
    const QList<Evaluation> plans = {plan("슬기로운생활", {{"a", "x", 0}}), plan("슬생", {{"b", "y", 0}}),
                                     plan("Sheet1", {{"c", "z", 0}})};
    const EvaluationXlsxExporter::Built built =
        EvaluationXlsxExporter::build(std::nullopt, kNow, plans, {}, {pupil("p1", 1, "김하늘")});
    EXPECT_EQ(built.fileName, QStringLiteral("학생평가_2026-03-15.xlsx"));
    EXPECT_EQ(test::readWorkbook(built.bytes).sheetNames(),
              (QStringList{"슬기로운생활", "슬기로운생활_2", "Sheet1_2"}));
}

// One character past kMaxCellText makes build throw a WorkbookError coded text-too-long. Its user
// message names the subject and the pupil as number plus 번 plus name, here 7번 김하늘.
TEST(EvaluationWorkbook, ACommentTooLongForACellFailsNamingSubjectAndPupil) {
    const QList<Evaluation> plans = {plan("국어", {{"a", "쓰기", 0}})};
    const QMap<QString, QList<EvaluationResult>> results = {
        {"국어", {result("p1", {{"a", QString(EvaluationXlsxExporter::kMaxCellText + 1, u'가')}})}}};
    try {
        EvaluationXlsxExporter::build(std::nullopt, kNow, plans, results, {pupil("p1", 7, "김하늘")});
        FAIL() << "a cut comment would have been written";
    } catch (const xlsx::WorkbookError& error) {
        EXPECT_EQ(error.code(), "text-too-long");
        EXPECT_TRUE(error.userMessage().contains("국어"));
        EXPECT_TRUE(error.userMessage().contains("7번 김하늘"));
    }
    // Exactly as long as a cell holds is written whole.
    const QMap<QString, QList<EvaluationResult>> longest = {
        {"국어", {result("p1", {{"a", QString(EvaluationXlsxExporter::kMaxCellText, u'가')}})}}};
    // At exactly kMaxCellText characters build succeeds and the cell reads back at full length, so
    // the limit is inclusive.
    const auto built =
        EvaluationXlsxExporter::build(std::nullopt, kNow, plans, longest, {pupil("p1", 7, "김하늘")});
    EXPECT_EQ(test::readWorkbook(built.bytes).sheet("국어").cell("C2").value.toString().size(),
              EvaluationXlsxExporter::kMaxCellText);
}

}  // namespace
}  // namespace quillory
