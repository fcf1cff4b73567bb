/*
 * Sends the two NEIS requests. Each builds its query with a key that requireKey checks before
 * anything is sent, and fetches JSON through getReply, which turns an unparsable body into
 * NeisException "parse_error". The document is then handed to the reply readers. searchSchools
 * takes its key from the caller, while fetchMeals reads the key store at each call, so a newly
 * saved key applies to the next fetch.
 */
#include "app/data/repositories/neis_repository.h"

#include "app/core/constants/app_config.h"
#include "app/data/repositories/neis_reply.h"

#include <chrono>

namespace quillory {
namespace {

// Gives a four-digit year and a two-digit month and day with no separators, zero-padded, so month
// 3 becomes "03".
QString ymd(const QDate& date) {
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Called while the query is built, so a missing or empty key throws before any request is made.
QString requireKey(const std::optional<QString>& key) {
    if (!key || key->isEmpty()) {
        throw NeisException(QStringLiteral("no_key"),
                            QStringLiteral("NEIS 인증키를 먼저 저장해주세요. 설정의 학교 설정에서 "
                                           "\"NEIS 인증키\"에 붙여넣을 수 있어요"));
    }
    return *key;
}

// A reply that is not JSON at all (a maintenance page, say) is the service's fault, not the transfer's.
QCoro::Task<QJsonDocument> getReply(http::HttpClient* client, QString path, http::Parameters query) {
    auto request = client->getJson(path, query);
    // Only MalformedJsonError is caught; other client errors pass through unchanged. Leaving the
    // catch block falls through to the throw below.
    try {
        co_return co_await request;
    } catch (const http::MalformedJsonError&) {
    }
    throw NeisException(QStringLiteral("parse_error"), QStringLiteral("응답 형식이 올바르지 않아요"));
}

}  // namespace

NeisRepository::NeisRepository(std::unique_ptr<http::HttpClient> client,
                               std::shared_ptr<const NeisKeyStore> keys)
    : client_(std::move(client)), keys_(std::move(keys)) {}

http::HttpClientOptions NeisRepository::clientOptions() {
    using std::chrono::seconds;
    // A hundred meals come to about 150 KB and twenty schools to about 35 KB: a megabyte is plenty.
    return {.baseUrl = QUrl(AppConfig::neisServiceRoot()),
            .connectTimeout = seconds(10),
            .totalTimeout = seconds(30),
            .stallTimeout = seconds(15),
            .maxReplyBytes = qint64(1) << 20};
}

QCoro::Task<QList<NeisSchool>> NeisRepository::searchSchools(QString apiKey, QString schoolName) const {
    // pIndex 1 with pSize 20 asks for only the first page of up to twenty schools.
    const http::Parameters query{
        {"KEY", requireKey(apiKey)}, {"Type", "json"}, {"pIndex", "1"}, {"pSize", "20"},
        {"SCHUL_NM", schoolName},
    };
    auto reply = getReply(client_.get(), QStringLiteral("/schoolInfo"), query);
    const QJsonDocument body = co_await reply;
    co_return neisSchoolsFromReply(body);
}

QCoro::Task<QList<NeisMeal>> NeisRepository::fetchMeals(QDate from, QString officeCode, QString schoolCode,
                                                        QDate to) const {
    // pSize 100 with no pIndex asks for one page, so a range holding more than 100 meals returns
    // only that page.
    const http::Parameters query{
        {"KEY", requireKey(keys_->getNeisApiKey())},
        {"Type", "json"},
        {"pSize", "100"},
        {"ATPT_OFCDC_SC_CODE", officeCode},
        {"SD_SCHUL_CODE", schoolCode},
        {"MLSV_FROM_YMD", ymd(from)},
        {"MLSV_TO_YMD", ymd(to)},
    };
    auto reply = getReply(client_.get(), QStringLiteral("/mealServiceDietInfo"), query);
    const QJsonDocument body = co_await reply;
    co_return neisMealsFromReply(body);
}

}  // namespace quillory
