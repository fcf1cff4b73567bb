/*
 * Runs NeisRepository against a LoopbackHttpServer over real HTTP and checks the queries it sends,
 * how replies become schools and meals, and how service errors, parse failures, transfer failures
 * and a missing key surface. The fixture points the service root at the server through the
 * QUILLORY_NEIS_SERVICE_ROOT environment variable and supplies a built-in key through
 * QUILLORY_NEIS_API_KEY. A NeisKeyStore over a preferences file in a temporary folder holds the
 * key saved on this computer. Each test sets a canned reply per path under /hub, awaits the
 * repository's asynchronous result with test::await, and then reads the requests the server
 * recorded.
 */
#include "app/data/repositories/neis_repository.h"

#include "app/core/utils/state_error.h"
#include "platform/prefs/preferences_store.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/memory_ceiling.h"
#include "tests/support/neis_replies.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quillory {
namespace {

// Thirty-two lowercase hex characters, a shape the key store accepts, unlike the malformed keys in
// the last test.
const QByteArray kKey = "0123456789abcdef0123456789abcdef";

class NeisRepositoryTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order of this list. server_ comes before
    // root_, so its URL exists when root_ reads it, and repository_ comes after both environment
    // guards.
    NeisRepositoryTest()
        : root_("QUILLORY_NEIS_SERVICE_ROOT", server_.url("/hub").toString().toUtf8()),
          key_("QUILLORY_NEIS_API_KEY", kKey),
          repository_(std::make_unique<http::HttpClient>(NeisRepository::clientOptions()), keys_) {}

    // 2028 is a leap year, so the range ends on the 29th. Office B10 and school 7010057 appear in
    // the expected meal query below.
    QList<NeisMeal> fetchFebruary2028() {
        return test::await(repository_.fetchMeals(QDate(2028, 2, 1), "B10", "7010057", QDate(2028, 2, 29)));
    }

    test::IsolatedSettings settings_;
    QTemporaryDir folder_;
    // folder_ must be declared above this line because the file path is taken from it. keys_ then
    // keeps a pointer to preferences_, which therefore has to outlive it.
    prefs::PreferencesStore preferences_{folder_.filePath(QStringLiteral("preferences.ini"))};
    std::shared_ptr<NeisKeyStore> keys_ = std::make_shared<NeisKeyStore>(&preferences_);
    test::LoopbackHttpServer server_;
    test::ScopedEnv root_;
    test::ScopedEnv key_;
    NeisRepository repository_;
};

// A row with no ORG_RDNMA gives a nullopt address. The query carries the key passed in, page 1, a
// page size of 20, and the name exactly as typed, space included, in that order.
TEST_F(NeisRepositoryTest, SearchesSchoolsByName) {
    QJsonObject withoutAddress = test::neisSchoolRow("J10", "7530099", "한빛초등학교", "");
    withoutAddress.remove("ORG_RDNMA");
    server_.setReply(
        "/hub/schoolInfo",
        test::CannedReply::json(test::neisSchoolReply(
            {test::neisSchoolRow("B10", "7010057", "서울한빛초등학교", "서울특별시 강남구 한빛로 1"),
             withoutAddress})));

    const auto schools = test::await(repository_.searchSchools(kKey, "한빛 초"));

    ASSERT_EQ(schools.size(), 2);
    EXPECT_EQ(schools.at(0), (NeisSchool{"B10", "서울특별시교육청", "7010057", "서울한빛초등학교", "초등학교",
                                         QString("서울특별시 강남구 한빛로 1")}));
    EXPECT_EQ(schools.at(1).officeCode, "J10");
    EXPECT_EQ(schools.at(1).address, std::nullopt);

    ASSERT_EQ(server_.requests().size(), 1);
    const test::RecordedRequest& request = server_.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(
        request.query,
        (QList<std::pair<QString, QString>>{
            {"KEY", kKey}, {"Type", "json"}, {"pIndex", "1"}, {"pSize", "20"}, {"SCHUL_NM", "한빛 초"}}));
}

// The meal query has no pIndex and a page size of 100, and it formats both dates as yyyyMMdd. KEY
// is the built-in key from the environment.
TEST_F(NeisRepositoryTest, FetchesTheMealsOfARange) {
    server_.setReply("/hub/mealServiceDietInfo",
                     test::CannedReply::json(test::neisMonthOfMealsReply(2028, 2, 87)));

    const auto meals = fetchFebruary2028();

    ASSERT_EQ(meals.size(), 87);
    EXPECT_EQ(meals.last().date, QDate(2028, 2, 29).startOfDay());
    const test::RecordedRequest& request = server_.requests().first();
    EXPECT_EQ(request.query, (QList<std::pair<QString, QString>>{{"KEY", kKey},
                                                                 {"Type", "json"},
                                                                 {"pSize", "100"},
                                                                 {"ATPT_OFCDC_SC_CODE", "B10"},
                                                                 {"SD_SCHUL_CODE", "7010057"},
                                                                 {"MLSV_FROM_YMD", "20280201"},
                                                                 {"MLSV_TO_YMD", "20280229"}}));
}

// INFO-200 on either endpoint is an empty list, not an exception.
TEST_F(NeisRepositoryTest, NoDataIsAnEmptyList) {
    server_.setReply("/hub/mealServiceDietInfo", test::CannedReply::json(test::neisResultReply(
                                                     "INFO-200", "해당하는 데이터가 없습니다.")));
    server_.setReply("/hub/schoolInfo", test::CannedReply::json(test::neisResultReply(
                                            "INFO-200", "해당하는 데이터가 없습니다.")));

    EXPECT_TRUE(fetchFebruary2028().isEmpty());
    EXPECT_TRUE(test::await(repository_.searchSchools(kKey, "없는학교")).isEmpty());
}

// Each code reaches the caller as a NeisException carrying the service's code. Only the unknown
// ERROR-500 shows the service's own text inside its user message.
TEST_F(NeisRepositoryTest, ServiceErrorsCarryTheirCodeAndText) {
    const struct {
        QString code;
        QString shown;
    } cases[] = {
        {"ERROR-300", "NEIS 인증키가 올바르지 않아요. 설정에서 다시 입력해주세요"},
        {"ERROR-290", "NEIS 인증키 인증 실패. 인증키 발급 상태를 확인해주세요"},
        {"ERROR-310", "필수 매개변수가 누락되었어요"},
        {"ERROR-333", "잘못된 요청이에요. 학교 코드를 확인해주세요"},
        {"ERROR-336", "NEIS 일일 호출 횟수를 초과했어요"},
        {"INFO-300", "인증키 미등록 상태에요"},
        {"ERROR-500", "NEIS 오류 (ERROR-500): 서버 오류입니다."},
    };
    for (const auto& c : cases) {
        // The same path is set again on every pass, replacing the previous reply.
        server_.setReply("/hub/mealServiceDietInfo",
                         test::CannedReply::json(test::neisResultReply(c.code, "서버 오류입니다.")));
        try {
            fetchFebruary2028();
            ADD_FAILURE() << c.code.toStdString();
        } catch (const NeisException& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.userMessage(), c.shown);
        }
    }
}

// A JSON array and an HTML page sent as text both end as parse_error, not as an HTTP failure.
TEST_F(NeisRepositoryTest, ReplyThatIsNoObjectIsAParseError) {
    for (const test::CannedReply& reply :
         {test::CannedReply::json("[]"),
          test::CannedReply::text("<html><body>서비스 점검 중</body></html>")}) {
        server_.setReply("/hub/mealServiceDietInfo", reply);
        try {
            fetchFebruary2028();
            ADD_FAILURE() << reply.body.toStdString();
        } catch (const NeisException& e) {
            EXPECT_EQ(e.code(), "parse_error");
            EXPECT_EQ(e.userMessage(), "응답 형식이 올바르지 않아요");
        }
    }
}

TEST_F(NeisRepositoryTest, MalformedRowIsLeftOutOfTheMonth) {
    server_.setReply(
        "/hub/mealServiceDietInfo",
        test::CannedReply::json(test::neisMealReply({test::neisMealRow("20280201", "2", "비빔밥"),
                                                     test::neisMealRow("2028021", "2", "카레"),
                                                     test::neisMealRow("20280202", "2", "국수", ".")})));

    const auto meals = fetchFebruary2028();

    ASSERT_EQ(meals.size(), 2);
    EXPECT_EQ(meals.at(1).date, QDate(2028, 2, 2).startOfDay());
    EXPECT_EQ(meals.at(1).calories, std::nullopt);
}

// A 503 fails in the HTTP client as http::StatusError before the JSON body is looked at.
TEST_F(NeisRepositoryTest, TransferFailuresAreTheClientsOwn) {
    server_.setReply("/hub/mealServiceDietInfo", test::CannedReply::json("{}", 503));
    EXPECT_THROW(fetchFebruary2028(), http::StatusError);
}

// A service that takes the request and never answers, stops halfway, or streams without end fails the call
// as a transfer failure within the client's limits, holding at most its size limit (the real one: a
// megabyte), and the next call goes through.
TEST_F(NeisRepositoryTest, AServiceThatNeverAnswersOrNeverStopsFailsTheCallAndTheNextGoesThrough) {
    // The size limit must stay at 1 << 20 bytes (1,048,576). Only the timeouts are shortened, to
    // 800 ms in total and 400 ms without progress, so that each case fails quickly.
    http::HttpClientOptions options = NeisRepository::clientOptions();
    ASSERT_EQ(options.maxReplyBytes, qint64(1) << 20);
    options.totalTimeout = std::chrono::milliseconds(800);
    options.stallTimeout = std::chrono::milliseconds(400);
    NeisRepository repository(std::make_unique<http::HttpClient>(options), keys_);
    // A valid but empty meal reply that the server stops sending partway, as set through
    // stallAfter.
    test::CannedReply halfway = test::CannedReply::json(test::neisMealReply({}));
    halfway.stallAfter = 20;
    struct Case {
        const char* what;
        test::CannedReply reply;
    };
    const Case cases[] = {
        {"never answered", test::CannedReply::never()},
        {"stopped halfway", halfway},
        {"without end", test::CannedReply::endlessStream()},
    };
    // Growth is measured across each case against MemoryCeiling's baseline and must stay at or
    // below 16 as it reports it, so an endless stream cannot pile up in memory.
    test::MemoryCeiling ceiling(512);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ceiling.step(QString::fromLatin1(c.what));
        server_.setReply("/hub/schoolInfo", c.reply);
        server_.setReply("/hub/mealServiceDietInfo", c.reply);
        // Both endpoints must raise an http::HttpError for each way of failing instead of hanging
        // or returning data.
        EXPECT_THROW(test::await(repository.searchSchools(kKey, "한빛")), http::HttpError);
        EXPECT_THROW(
            test::await(repository.fetchMeals(QDate(2028, 2, 1), "B10", "7010057", QDate(2028, 2, 29))),
            http::HttpError);
        EXPECT_LE(ceiling.growth(), 16);
    }
    // A normal reply on the same repository afterwards succeeds, so a failed transfer leaves
    // nothing behind that blocks the next call.
    server_.setReply("/hub/schoolInfo", test::CannedReply::json(test::neisSchoolReply({test::neisSchoolRow(
                                            "B10", "7010057", "서울한빛초등학교", "서울특별시 강남구")})));
    EXPECT_EQ(test::await(repository.searchSchools(kKey, "한빛")).size(), 1);
}

// The key is a secret: failure texts (which callers show and log) never carry it.
TEST_F(NeisRepositoryTest, FailureTextsDoNotCarryTheKey) {
    // Nothing is expected to listen on port 1 of the loopback address, so the request fails as a
    // NetworkError, and its text is checked for the key sent in the query.
    test::ScopedEnv closed("QUILLORY_NEIS_SERVICE_ROOT", "http://127.0.0.1:1/hub");
    NeisRepository unreachable(std::make_unique<http::HttpClient>(NeisRepository::clientOptions()), keys_);
    try {
        test::await(unreachable.fetchMeals(QDate(2028, 2, 1), "B10", "7010057", QDate(2028, 2, 29)));
        FAIL() << "no exception";
    } catch (const http::NetworkError& e) {
        EXPECT_FALSE(QByteArray(e.what()).contains(kKey)) << e.what();
    }
}

TEST_F(NeisRepositoryTest, WithoutAKeyNothingIsSent) {
    // With an empty built-in key and no saved key, fetchMeals throws code no_key and searchSchools
    // with an empty key throws too, both before any request, since the server records none.
    test::ScopedEnv noKey("QUILLORY_NEIS_API_KEY", "");
    try {
        fetchFebruary2028();
        FAIL() << "no exception";
    } catch (const NeisException& e) {
        EXPECT_EQ(e.code(), "no_key");
    }
    EXPECT_THROW(test::await(repository_.searchSchools("", "한빛")), NeisException);
    EXPECT_TRUE(server_.requests().isEmpty());
}

// saveNeisApiKey trims the surrounding spaces and newline before storing the key under
// neis_api_key, and the meal request then sends that saved key.
TEST_F(NeisRepositoryTest, TheKeySavedOnThisComputerIsSentAndAMalformedOneIsStoredNever) {
    const QString saved = QStringLiteral("fedcba9876543210fedcba9876543210");
    test::await(keys_->saveNeisApiKey(QStringLiteral("  ") + saved + QStringLiteral("\n")));
    EXPECT_EQ(preferences_.getString(QStringLiteral("neis_api_key")), saved);
    server_.setReply("/hub/mealServiceDietInfo", test::CannedReply::json(test::neisMealReply({})));
    fetchFebruary2028();
    ASSERT_EQ(server_.requests().size(), 1);
    EXPECT_EQ(server_.requests().first().queryValue("KEY"), saved);  // before the built-in one

    // The rejected keys are: empty, uppercase, 31 characters, 33 characters, one non-hex letter g,
    // and one with a space inside. Each raises ArgumentError with the same text and leaves the
    // saved key unchanged.
    for (const QString malformed : {"", "FEDCBA9876543210FEDCBA9876543210", "fedcba9876543210fedcba987654321",
                                    "fedcba9876543210fedcba98765432100", "fedcba9876543210fedcba987654321g",
                                    "fedcba98765432 0fedcba9876543210"}) {
        SCOPED_TRACE(malformed.toStdString());
        try {
            test::await(keys_->saveNeisApiKey(malformed));
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.userMessage(),
                      QStringLiteral("NEIS 인증키는 숫자와 영문 소문자(a~f)로 된 32자리예요. "
                                     "발급받은 키를 그대로 붙여넣어 주세요"));
        }
        EXPECT_EQ(keys_->getNeisApiKey(), saved);
    }
}

}  // namespace
}  // namespace quillory
