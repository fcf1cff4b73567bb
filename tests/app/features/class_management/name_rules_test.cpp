/*
 * Checks the name rules for classes and custom subjects: whitespace normalisation, counting
 * characters by code point, and the exact error message each bad name gets, with no value meaning
 * the name is accepted. Each test runs a table of cases through one validator and prints the input
 * when a case fails.
 */
#include "app/features/class_management/utils/name_rules.h"

#include "app/core/constants/subject_catalog.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// One message covers every forbidden sign and control character in a class name.
const QString kSignsMessage =
    QStringLiteral("학급 이름에 쓸 수 없는 기호가 있어요 (/ \\ : * ? \" < > | [ ])");

// 0xAC00 lies outside the surrogate range, so each character is one UTF-16 unit and the length
// check counts the same either way.
QString syllables(int count) {
    return QString(count, QChar(0xAC00));  // 가
}

TEST(NameRulesTest, NormalizingTrimsAndJoinsRunsOfWhiteSpace) {
    EXPECT_EQ(normalizeCustomSubject(QStringLiteral("  A \t\n  B  ")), QStringLiteral("A B"));
    EXPECT_EQ(normalizeCustomSubject(QStringLiteral(" \t ")), QString());
    // The emoji is two UTF-16 units but one code point, so the count is 2, not 3.
    EXPECT_EQ(codePointCount(QStringLiteral("😀가")), 2);  // a surrogate pair is one character
}

TEST(NameRulesTest, ClassNames) {
    const struct {
        QString name;
        QStringList existing;
        std::optional<QString> error;
    } cases[] = {
        {QStringLiteral("   A    B  "), {}, std::nullopt},
        {QStringLiteral("A\tB"), {}, std::nullopt},  // a tab inside is normalised, not a control sign
        {QString(), {}, QStringLiteral("학급 이름을 입력해 주세요")},
        {QStringLiteral("  \t "), {}, QStringLiteral("학급 이름을 입력해 주세요")},
        {syllables(20), {}, std::nullopt},
        {syllables(21), {}, QStringLiteral("학급 이름은 20자까지 쓸 수 있어요")},
        {QStringLiteral("😀").repeated(20), {}, std::nullopt},  // 40 UTF-16 units, 20 characters
        {QStringLiteral("3/2반"), {}, kSignsMessage},
        {QStringLiteral("a\\b"), {}, kSignsMessage},
        {QStringLiteral("반:1"), {}, kSignsMessage},
        {QStringLiteral("별*"), {}, kSignsMessage},
        {QStringLiteral("왜?"), {}, kSignsMessage},
        {QStringLiteral("\"반\""), {}, kSignsMessage},
        {QStringLiteral("<b>반</b>"), {}, kSignsMessage},
        {QStringLiteral("a|b"), {}, kSignsMessage},
        {QStringLiteral("[반]"), {}, kSignsMessage},
        {QStringLiteral("a") + QChar(0x7F), {}, kSignsMessage},
        {QStringLiteral("a") + QChar(0x01) + QStringLiteral("b"), {}, kSignsMessage},
        {QStringLiteral("3 반"), {QStringLiteral("3반")}, QStringLiteral("이미 있는 학급 이름이에요")},
        {QStringLiteral("ABC"), {QStringLiteral(" a b c ")}, QStringLiteral("이미 있는 학급 이름이에요")},
        {QStringLiteral("ABC"), {QStringLiteral("ABD")}, std::nullopt},
    };
    // Length is counted in code points: 20 emoji (40 units) pass, while 21 syllables fail. 0x7F
    // and 0x01 are rejected, but an inner tab is normalised first. Duplicates are matched ignoring
    // spaces and case, so "3 반" clashes with "3반" and "ABC" with " a b c ".
    for (const auto& c : cases)
        EXPECT_EQ(validateClassName(c.name, c.existing), c.error) << c.name.toStdString();
}

TEST(NameRulesTest, OwnSubjects) {
    const QStringList grade5 = SubjectCatalog::forTimetable(5);
    const QStringList grade1 = SubjectCatalog::forTimetable(1);
    // Builds 과목0 to 과목18, one short of the limit of 20 custom subjects.
    QStringList nineteen;
    for (int i = 0; i < 19; ++i)
        nineteen.append(QStringLiteral("과목%1").arg(i));
    const QStringList twenty = nineteen + QStringList{QStringLiteral("과목19")};
    const struct {
        QString input;
        QStringList mine;
        std::optional<QStringList> offered;
        std::optional<QString> error;
    } cases[] = {
        {QStringLiteral("  코딩  "), {}, grade5, std::nullopt},
        {QStringLiteral(" "), {}, grade5, QStringLiteral("과목 이름을 입력해 주세요")},
        {syllables(12), {}, grade5, std::nullopt},
        {syllables(13), {}, grade5, QStringLiteral("과목 이름은 12자까지 쓸 수 있어요")},
        {QStringLiteral("_국어"), {}, grade5, std::nullopt},
        {QStringLiteral("__코딩"),
         {},
         grade5,
         QStringLiteral("과목 이름에 쓸 수 없는 기호가 있어요 (/ \\ . : ? * [ ] 등)")},
        {QStringLiteral("코딩__"),
         {},
         grade5,
         QStringLiteral("과목 이름에 쓸 수 없는 기호가 있어요 (/ \\ . : ? * [ ] 등)")},
        {QStringLiteral("A.I"),
         {},
         grade5,
         QStringLiteral("과목 이름에 쓸 수 없는 기호가 있어요 (/ \\ . : ? * [ ] 등)")},
        {QStringLiteral("자율활동"),
         {},
         grade5,
         QStringLiteral("기본 과목 이름이라 쓸 수 없어요. 조금 다르게 적어 주세요")},
        {QStringLiteral("국어"), {}, grade5, QStringLiteral("이미 있는 기본 과목이에요")},
        {QStringLiteral("영어"), {}, std::nullopt, QStringLiteral("이미 있는 기본 과목이에요")},
        {QStringLiteral("영어"), {}, grade1, std::nullopt},  // a grade 1-2 teacher may add it
        {QStringLiteral("Coding"),
         {QStringLiteral(" coding ")},
         grade5,
         QStringLiteral("이미 추가한 과목이에요")},
        {QStringLiteral("새과목"), nineteen, grade5, std::nullopt},
        {QStringLiteral("새과목"), twenty, grade5, QStringLiteral("과목은 20개까지 생성할 수 있어요")},
        {QStringLiteral("과목3"), twenty, grade5, QStringLiteral("이미 추가한 과목이에요")},
    };
    // A single leading underscore is allowed, but a double one at either end is not. Catalogue
    // subjects are rejected when no offered list is given, while the grade-1 list lets 영어 through.
    // Duplicates ignore case and surrounding spaces. At 20 subjects a new name hits the limit, but
    // an existing one reports the duplicate message instead.
    for (const auto& c : cases)
        EXPECT_EQ(validateCustomSubject(c.input, c.mine, c.offered), c.error) << c.input.toStdString();
}

}  // namespace
}  // namespace quillory
