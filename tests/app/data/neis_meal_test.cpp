/*
 * Checks how NeisMeal turns one meal row from the test helper neisMealRow into a dated, typed
 * meal, and how its two text helpers, dishNames and caloriesOf, behave on their own. fromJson is
 * tried on a realistic row, with the meal code replaced or removed, with fields missing or of the
 * wrong JSON type, and with dates that cannot be read. The helper tests are tables of input and
 * expected output, and each failed check prints its input.
 */
#include "app/data/models/neis_meal.h"

#include "tests/support/neis_replies.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// No nutrition text is passed to neisMealRow here, so the expected nutritionInfo is the helper's
// default text, kept as it is with its <br/> tags.
TEST(NeisMealTest, ReadsARealShapedRow) {
    const auto meal = NeisMeal::fromJson(test::neisMealRow(
        "20260305", "2", "현미밥<br/>쇠고기미역국 (5.6.13.16)<br/>돼지고기김치볶음 9.10.13.<br/>",
        "612.3 Kcal"));

    ASSERT_TRUE(meal);
    // "20260305" becomes midnight at the start of 5 March 2026.
    EXPECT_EQ(meal->date, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(meal->type, MealType::lunch);
    EXPECT_EQ(meal->dishes, QStringList({"현미밥", "쇠고기미역국", "돼지고기김치볶음"}));
    EXPECT_EQ(meal->calories, 612.3);
    EXPECT_EQ(meal->nutritionInfo,
              QString("탄수화물(g) : 85.2<br/>단백질(g) : 27.1<br/>지방(g) : 15.4<br/>칼슘(mg) : 212.7"));
}

// Only "1" and "3" select breakfast and dinner. Every other value falls back to lunch: "2", "4",
// an empty string, a missing field, and the number 2, which is not a string.
TEST(NeisMealTest, MealTypeFromItsCode) {
    const struct {
        QJsonValue code;
        MealType expected;
    } cases[] = {
        {"1", MealType::breakfast}, {"2", MealType::lunch}, {"3", MealType::dinner},
        {"4", MealType::lunch},     {"", MealType::lunch},  {QJsonValue::Undefined, MealType::lunch},
        {2, MealType::lunch},
    };
    for (const auto& c : cases) {
        QJsonObject row = test::neisMealRow("20260305", "2", "밥");
        // Undefined stands for an absent field, so that case deletes the key instead of assigning
        // a value.
        if (c.code.isUndefined()) {
            row.remove("MMEAL_SC_CODE");
        } else {
            row["MMEAL_SC_CODE"] = c.code;
        }
        // The result is dereferenced without a check because the row's date is valid, so fromJson
        // always keeps the row.
        EXPECT_EQ(NeisMeal::fromJson(row)->type, c.expected) << c.code.toVariant().toString().toStdString();
    }
}

// Only lowercase <br/>, <br> and <br /> split dishes, so <BR/> stays in the name. Allergy numbers
// are removed whether they are in parentheses, trail with dots, or contain a space, as in "(2.
// 13)". A parenthesised word and a leading number such as 3 are kept. A piece that is blank or
// holds only allergy numbers is dropped.
TEST(NeisMealTest, DishNamesLoseTagsAndAllergyNumbers) {
    const struct {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"쌀밥<br/>미역국 (5.6.13)<br/>돈가스 1.2.5.6.<br/>", {"쌀밥", "미역국", "돈가스"}},
        {"쌀밥<br>미역국<br />김치", {"쌀밥", "미역국", "김치"}},
        {"  잡곡밥  <br/> <br/>(1.2) <br/>우유 2", {"잡곡밥", "우유"}},
        {"닭갈비(5.6.13)", {"닭갈비"}},
        {"비빔밥<BR/>국", {"비빔밥<BR/>국"}},
        {"요구르트 (2. 13)", {"요구르트"}},
        {"떡볶이(매운맛)", {"떡볶이(매운맛)"}},
        {"3분카레", {"3분카레"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeisMeal::dishNames(c.text), c.expected) << c.text.toStdString();
}

// The first number must be digits with at most one dot, and any text before it ("약 ") is skipped.
// A lone dot, "1.2.3", or no digits at all gives nullopt.
TEST(NeisMealTest, CaloriesFromTheFirstNumber) {
    const struct {
        QString text;
        std::optional<double> expected;
    } cases[] = {
        {"612.3 Kcal", 612.3}, {"700 Kcal", 700.0},      {"약 512.0kcal", 512.0},      {"Kcal", std::nullopt},
        {"", std::nullopt},    {". Kcal", std::nullopt}, {"1.2.3 Kcal", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeisMeal::caloriesOf(c.text), c.expected) << c.text.toStdString();
}

// Absent or mistyped fields (a number for NTR_INFO, an array for ORPLC_INFO) leave those members
// empty and the meal is still returned.
TEST(NeisMealTest, MissingOrMistypedFieldsAreLeftEmpty) {
    QJsonObject row = test::neisMealRow("20260305", "2", "밥");
    row.remove("CAL_INFO");
    row.remove("DDISH_NM");
    row["NTR_INFO"] = 12;
    row["ORPLC_INFO"] = QJsonArray{"쌀"};

    const auto meal = NeisMeal::fromJson(row);

    ASSERT_TRUE(meal);
    EXPECT_EQ(meal->calories, std::nullopt);
    EXPECT_TRUE(meal->dishes.isEmpty());
    EXPECT_EQ(meal->nutritionInfo, std::nullopt);
}

// A row that cannot be dated is dropped rather than shown under some other day (today included).
TEST(NeisMealTest, RowWithoutAUsableDateIsSkipped) {
    // The inputs are seven digits, a dashed form, letters, 30 February (not a real day), an empty
    // string, and a number instead of a string.
    for (const QJsonValue& ymd : {QJsonValue("2026035"), QJsonValue("2026-03-05"), QJsonValue("2026ab05"),
                                  QJsonValue("20260230"), QJsonValue(""), QJsonValue(20260305)}) {
        QJsonObject row = test::neisMealRow("", "2", "밥");
        row["MLSV_YMD"] = ymd;
        EXPECT_EQ(NeisMeal::fromJson(row), std::nullopt) << ymd.toVariant().toString().toStdString();
    }
    // A row with no MLSV_YMD key is dropped as well.
    QJsonObject row = test::neisMealRow("", "2", "밥");
    row.remove("MLSV_YMD");
    EXPECT_EQ(NeisMeal::fromJson(row), std::nullopt);
}

}  // namespace
}  // namespace quillory
