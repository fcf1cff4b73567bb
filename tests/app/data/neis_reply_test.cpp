/*
 * Tests the free functions that turn a NEIS reply body into data: decodeNeisMealReply for meals,
 * extractNeisRows for the row list of a named dataset, and neisSchoolsFromReply for a school
 * search. It also tests how NeisException maps codes to user texts. Bodies come from the
 * test::neis*Reply helpers or from JSON literals. A reply whose dataset is shaped differently, or
 * names another dataset, yields no rows. An error result becomes a NeisException, a body that is
 * not a JSON object is a parse_error, and a row that cannot be read is dropped alone.
 */
#include "app/data/repositories/neis_reply.h"

#include "app/data/repositories/neis_exception.h"
#include "tests/support/neis_replies.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Parses without checking errors; bad input gives a null document, which the row extractor then
// has to handle.
QJsonDocument json(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes);
}

// 93 is three meals for each of March's 31 days, and the meals come back in the order of the
// reply.
TEST(NeisReplyTest, MealsOfAMonthInTheServiceOrder) {
    const auto meals = decodeNeisMealReply(test::neisMonthOfMealsReply(2026, 3, 93));

    ASSERT_EQ(meals.size(), 93);
    EXPECT_EQ(meals.first().date, QDate(2026, 3, 1).startOfDay());
    EXPECT_EQ(meals.first().type, MealType::breakfast);
    EXPECT_EQ(meals.last().date, QDate(2026, 3, 31).startOfDay());
    EXPECT_EQ(meals.last().type, MealType::dinner);
    EXPECT_EQ(meals.first().dishes,
              QStringList({"현미밥", "쇠고기미역국", "돼지고기김치볶음", "배추김치", "우유", "사과"}));
}

// INFO-200 counts as no data, not as an error. A head with no row block, the key "rows" instead of
// "row", a dataset that is an object rather than an array, another dataset's name, and an empty
// object all decode to an empty list.
TEST(NeisReplyTest, NoDataAndRowlessDatasetsAreEmpty) {
    const QByteArray cases[] = {
        test::neisResultReply("INFO-200", "해당하는 데이터가 없습니다."),
        R"({"mealServiceDietInfo":[{"head":[{"list_total_count":0}]}]})",
        R"({"mealServiceDietInfo":[{"head":[]},{"rows":[]}]})",
        R"({"mealServiceDietInfo":{"row":[]}})",
        R"({"schoolInfo":[{"head":[]},{"row":[]}]})",
        "{}",
    };
    for (const QByteArray& body : cases)
        EXPECT_TRUE(decodeNeisMealReply(body).isEmpty()) << body.toStdString();
}

// An ERROR result is thrown instead of returned. what() joins the code and message as
// "NeisException(code): message".
TEST(NeisReplyTest, ResultBlockBecomesTheServiceError) {
    try {
        decodeNeisMealReply(test::neisResultReply("ERROR-300", "필수 값 누락입니다."));
        FAIL() << "no exception";
    } catch (const NeisException& e) {
        EXPECT_EQ(e.code(), "ERROR-300");
        EXPECT_EQ(e.message(), "필수 값 누락입니다.");
        EXPECT_STREQ(e.what(), "NeisException(ERROR-300): 필수 값 누락입니다.");
    }
}

// An array, HTML, an empty body and a bare JSON string all raise parse_error with the same user
// text.
TEST(NeisReplyTest, BodyThatIsNoObjectIsAParseError) {
    for (const QByteArray& body :
         {QByteArray("[1,2]"), QByteArray("<html>점검 중</html>"), QByteArray(""), QByteArray("\"text\"")}) {
        try {
            decodeNeisMealReply(body);
            FAIL() << body.toStdString();
        } catch (const NeisException& e) {
            EXPECT_EQ(e.code(), "parse_error");
            EXPECT_EQ(e.userMessage(), "응답 형식이 올바르지 않아요");
        }
    }
}

// Rows are read from the "row" array in the dataset's second element, and the non-object entry 7
// is skipped, so two rows remain. Asking for a dataset the body lacks gives nothing.
TEST(NeisReplyTest, RowsAreTheObjectsOfTheSecondElement) {
    const QByteArray body =
        R"({"schoolInfo":[{"head":[{"list_total_count":3}]},{"row":[{"SCHUL_NM":"가"},7,{"SCHUL_NM":"나"}]}]})";
    const auto rows = extractNeisRows(json(body), "schoolInfo");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).value("SCHUL_NM").toString(), "나");
    EXPECT_TRUE(extractNeisRows(json(body), "mealServiceDietInfo").isEmpty());
}

// One bad row of a month must neither fail the month nor land on another day.
TEST(NeisReplyTest, MalformedRowsDoNotSpoilTheMonth) {
    QJsonObject undated = test::neisMealRow("2026035", "2", "카레라이스");
    QJsonObject loneDot = test::neisMealRow("20260306", "2", "짜장면", ". Kcal");
    QJsonObject oddTypes = test::neisMealRow("20260307", "2", "볶음밥");
    oddTypes["NTR_INFO"] = QJsonValue::Null;
    oddTypes["ORPLC_INFO"] = 3;
    const QJsonArray rows{test::neisMealRow("20260305", "2", "비빔밥"), undated, loneDot, oddTypes,
                          "not a row"};

    const auto meals = decodeNeisMealReply(test::neisMealReply(rows));

    ASSERT_EQ(meals.size(), 3);
    EXPECT_EQ(meals.at(0).dishes, QStringList{"비빔밥"});
    EXPECT_EQ(meals.at(1).dishes, QStringList{"짜장면"});
    EXPECT_EQ(meals.at(1).calories, std::nullopt);
    EXPECT_EQ(meals.at(2).date, QDate(2026, 3, 7).startOfDay());
    EXPECT_EQ(meals.at(2).nutritionInfo, std::nullopt);
}

// The office name and school kind in the first expectation come from neisSchoolRow's defaults. The
// sparse row shows that missing text fields become empty strings and a null address becomes
// nullopt.
TEST(NeisReplyTest, SchoolsOfASearch) {
    QJsonObject sparse{{"SCHUL_NM", "분교"}, {"ORG_RDNMA", QJsonValue::Null}};
    const auto schools = neisSchoolsFromReply(json(test::neisSchoolReply(
        {test::neisSchoolRow("B10", "7010057", "서울한빛초등학교", "서울특별시 강남구 한빛로 1"), sparse})));

    ASSERT_EQ(schools.size(), 2);
    EXPECT_EQ(schools.at(0), (NeisSchool{"B10", "서울특별시교육청", "7010057", "서울한빛초등학교", "초등학교",
                                         QString("서울특별시 강남구 한빛로 1")}));
    EXPECT_EQ(schools.at(1), (NeisSchool{"", "", "", "분교", "", std::nullopt}));
}

// The listed codes map to fixed texts. parse_error and no_key show the service message as it is.
// Any other code, including lowercase error-300 and an empty code, is shown as "NEIS 오류 (code):
// message", so matching is case-sensitive.
TEST(NeisExceptionTest, UserMessagePerCode) {
    const struct {
        const char* code;
        QString expected;
    } cases[] = {
        {"ERROR-300", "NEIS 인증키가 올바르지 않아요. 설정에서 다시 입력해주세요"},
        {"ERROR-290", "NEIS 인증키 인증 실패. 인증키 발급 상태를 확인해주세요"},
        {"ERROR-310", "필수 매개변수가 누락되었어요"},
        {"ERROR-333", "잘못된 요청이에요. 학교 코드를 확인해주세요"},
        {"ERROR-336", "NEIS 일일 호출 횟수를 초과했어요"},
        {"INFO-300", "인증키 미등록 상태에요"},
        {"parse_error", "서비스 메시지"},
        {"no_key", "서비스 메시지"},
        {"ERROR-500", "NEIS 오류 (ERROR-500): 서비스 메시지"},
        {"error-300", "NEIS 오류 (error-300): 서비스 메시지"},
        {"", "NEIS 오류 (): 서비스 메시지"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeisException(c.code, "서비스 메시지").userMessage(), c.expected) << c.code;
}

}  // namespace
}  // namespace quillory
