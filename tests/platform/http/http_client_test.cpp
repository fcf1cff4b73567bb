/*
 * Checks HttpClient against a local LoopbackHttpServer that serves canned replies and records each
 * request it receives. The checks cover URL and body encoding, status and decoding errors, the
 * three time limits, the size limit, and aborting requests when the client is destroyed. Each
 * fixture test builds a client rooted at the server's /hub path, so a relative target such as /x
 * reaches /hub/x and absolute targets skip the root. The failureOf helper turns an expected
 * exception into a value, so its status, limit or body can be checked.
 */
#include "platform/http/http_client.h"
#include "platform/http/json_decoding.h"

#include "tests/support/loopback_http_server.h"
#include "tests/support/memory_ceiling.h"
#include "tests/support/wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace quillory::http {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::CannedReply;
using test::LoopbackHttpServer;

// Awaits the task and returns the first exception of type Error. An exception of any other type
// propagates unchanged.
template <typename Error, typename T>
Error failureOf(QCoro::Task<T>&& task) {
    try {
        await(std::move(task));
    } catch (const Error& error) {
        return error;
    }
    // Reached only when the task finished normally, so a request that unexpectedly succeeds fails
    // the test instead of returning a default Error.
    throw std::runtime_error("the request did not fail as expected");
}

class HttpClientTest : public ::testing::Test {
protected:
    // The options are the base address, the connect limit, the total limit and an optional TLS
    // configuration. Tests pass non-zero limits only when they exercise them.
    HttpClient clientFor(std::chrono::milliseconds connectTimeout = 0ms,
                         std::chrono::milliseconds total = 0ms) {
        return HttpClient({server.url("/hub"), connectTimeout, total, std::nullopt});
    }

    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, GetSendsQueryParametersInOrderBelowTheBaseAddress) {
    server.setReply("/hub/schoolInfo", CannedReply::json(R"({"ok":true})"));
    HttpClient client = clientFor();

    // The school name holds '+', a blank, '&' and '=', each of which would split or corrupt the
    // query if sent unescaped. The recorded query must decode back to the same pairs in the same
    // order.
    const HttpResponse response =
        await(client.get("/schoolInfo", {{"KEY", "k 1"},
                                         {"Type", "json"},
                                         {"pIndex", "1"},
                                         {"SCHUL_NM", QString::fromUtf8("서울+초등 &=학교")}}));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"ok":true})");
    EXPECT_EQ(response.header("content-type"), "application/json");
    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest& sent = server.requests().first();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/hub/schoolInfo");
    const QList<std::pair<QString, QString>> expected{{"KEY", "k 1"},
                                                      {"Type", "json"},
                                                      {"pIndex", "1"},
                                                      {"SCHUL_NM", QString::fromUtf8("서울+초등 &=학교")}};
    EXPECT_EQ(sent.query, expected);
    // In a query a blank is sent as %20, not '+'. Contrast the form body below, where blanks
    // become '+'.
    EXPECT_TRUE(sent.rawQuery.startsWith("KEY=k%201&Type=json&pIndex=1&SCHUL_NM="))
        << sent.rawQuery.constData();
}

TEST_F(HttpClientTest, AbsoluteTargetsIgnoreTheBaseAddress) {
    server.setReply("/token", CannedReply::json("{}"));
    HttpClient client = clientFor();

    // An absolute target keeps its own path, /token rather than /hub/token, even when query items
    // are added.
    EXPECT_EQ(client.resolve(server.url("/token").toString(), {{"a", "1"}}).path(), "/token");
    await(client.get(server.url("/token").toString()));
    EXPECT_EQ(server.requests().first().path, "/token");
}

TEST_F(HttpClientTest, PostFormEncodesFieldsInOrderWithBlanksAsPlus) {
    server.setReply("/token", CannedReply::json(R"({"id_token":"t"})"));
    HttpClient client = clientFor();

    await(
        client.postForm(server.url("/token").toString(),
                        {{"client_id", "id 1"}, {"code", "a/b+c"}, {"redirect_uri", "http://127.0.0.1:5"}}));

    const test::RecordedRequest& sent = server.requests().first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("content-type"), "application/x-www-form-urlencoded");
    // Fields keep their given order. Blanks become '+', while '/', '+' and ':' are
    // percent-encoded, so the literal '+' in "a/b+c" becomes %2B and cannot be confused with a
    // blank.
    EXPECT_EQ(sent.body, "client_id=id+1&code=a%2Fb%2Bc&redirect_uri=http%3A%2F%2F127.0.0.1%3A5");
}

TEST_F(HttpClientTest, PostJsonSendsCompactJson) {
    server.setReply("/hub/x", CannedReply::json("{}"));
    HttpClient client = clientFor();

    await(client.postJson("/x", QJsonDocument(QJsonObject{{"a", 1}})));

    EXPECT_EQ(server.requests().first().header("content-type"), "application/json");
    EXPECT_EQ(server.requests().first().body, R"({"a":1})");
}

TEST_F(HttpClientTest, NonSuccessStatusThrowsWithStatusAndBody) {
    server.setReply("/hub/bad", CannedReply::json(R"({"error":"invalid_grant"})", 400));
    HttpClient client = clientFor();

    // A 400 reply is not returned as a response. It throws StatusError, which carries both the
    // status and the raw body.
    const StatusError error = failureOf<StatusError>(client.get("/bad"));
    EXPECT_EQ(error.status(), 400);
    EXPECT_EQ(error.body(), R"({"error":"invalid_grant"})");

    // A path with no canned reply gets 404 from the test server. getJson raises StatusError for it
    // rather than trying to decode the body.
    EXPECT_EQ(failureOf<StatusError>(client.getJson("/missing")).status(), 404);
}

TEST_F(HttpClientTest, GetJsonDecodesSmallAndLargeBodiesAndRejectsMalformedOnes) {
    QJsonArray rows;
    for (int i = 0; i < 3000; ++i) {
        rows.append(
            QJsonObject{{"MLSV_YMD", "20260305"}, {"DDISH_NM", QString::fromUtf8("쌀밥<br/>김치 (9)")}});
    }
    const QByteArray large = QJsonDocument(QJsonObject{{"rows", rows}}).toJson();
    // Guards the test itself: 3000 rows must push the body past kBackgroundJsonDecodeBytes,
    // otherwise only the small-body decode path would be exercised.
    ASSERT_GT(large.size(), kBackgroundJsonDecodeBytes);
    server.setReply("/hub/small", CannedReply::json(R"({"n":1})"));
    server.setReply("/hub/large", CannedReply::json(large));
    server.setReply("/hub/broken", CannedReply::json(R"({"n":)"));
    // Dropping the last two bytes makes the large body invalid while keeping it above the
    // threshold, so both decode paths must reject malformed input.
    server.setReply("/hub/broken-large", CannedReply::json(large.chopped(2)));
    server.setReply("/hub/empty", CannedReply::json(""));
    HttpClient client = clientFor();

    EXPECT_EQ(await(client.getJson("/small")).object().value("n").toInt(), 1);
    EXPECT_EQ(await(client.getJson("/large")).object().value("rows").toArray().size(), rows.size());
    for (const char* path : {"/broken", "/broken-large", "/empty"}) {
        // The empty body must also fail as MalformedJsonError and must not decode to a null
        // document.
        EXPECT_THROW(await(client.getJson(path)), MalformedJsonError) << path;
    }
}

TEST_F(HttpClientTest, TextRejectsMalformedUtf8) {
    server.setReply("/hub/ok", CannedReply::text(QString::fromUtf8("완료").toUtf8()));
    server.setReply("/hub/bad", CannedReply::text("ab\xff\xfe"));
    HttpClient client = clientFor();

    EXPECT_EQ(await(client.get("/ok")).text(), QString::fromUtf8("완료"));
    // Fetching invalid UTF-8 succeeds. The failure appears only when text() decodes the body.
    const HttpResponse bad = await(client.get("/bad"));
    EXPECT_THROW(bad.text(), MalformedTextError);
}

TEST_F(HttpClientTest, ConnectionTimeoutCoversTheConnectionNotASlowAnswer) {
    // A peer that accepts the socket but never answers the TLS handshake: the request is never sent.
    QTcpServer silent;
    // Listening on an OS-chosen local port keeps the test free of fixed ports.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    HttpClient tlsClient(
        {QUrl(QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort())), 200ms, 0ms, {}});
    // With a 200 ms connect limit and no total limit, the unanswered handshake fails as
    // Limit::Connect.
    const TimeoutError error = failureOf<TimeoutError>(tlsClient.get("/x"));
    EXPECT_EQ(error.limit(), TimeoutError::Limit::Connect);

    CannedReply slow = CannedReply::json("{}");
    slow.delay = 600ms;
    server.setReply("/hub/slow", slow);
    // The 600 ms delay exceeds the 200 ms connect limit, yet the request succeeds, because the
    // connect limit stops counting once the connection is made.
    HttpClient client = clientFor(200ms);
    EXPECT_EQ(await(client.get("/slow")).status, 200);
}

TEST_F(HttpClientTest, TotalTimeoutAbortsASlowAnswer) {
    CannedReply slow = CannedReply::json("{}");
    slow.delay = 2s;
    server.setReply("/hub/slow", slow);
    HttpClient client = clientFor(0ms, 200ms);

    // The 2 s delay exceeds the 200 ms total limit, so the request fails as Limit::Total.
    EXPECT_EQ(failureOf<TimeoutError>(client.get("/slow")).limit(), TimeoutError::Limit::Total);
    // The abort must also close the socket, seen when the server's open-connection count drops
    // back to zero.
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnections() == 0; }));
}

// A service that takes the request and then says nothing, stops halfway, or never stops talking fails the
// request like any broken transfer, within the client's limits, holding no more than its size limit; the
// same client then serves the next request.
TEST_F(HttpClientTest, AReplyPastATimeOrSizeLimitFailsAndHoldsNoMoreThanTheLimit) {
    // 2 << 20 is 2,097,152 bytes, that is 2 MiB.
    constexpr qint64 kLimit = qint64(2) << 20;
    CannedReply stalled = CannedReply::json(QByteArray(4096, 'x'));
    // Sends only the start of its 4096-byte body, then goes quiet with the connection still open.
    stalled.stallAfter = 100;
    CannedReply announcedTooLarge = CannedReply::json("{}");
    // The server's own length is suppressed and replaced by a Content-Length far above kLimit,
    // while the real body is just "{}". Only the announced length can trigger the failure.
    announcedTooLarge.announceLength = false;
    announcedTooLarge.headers = {{"Content-Length", "314572800"}};
    struct Case {
        const char* name;
        CannedReply reply;
        std::function<void(QCoro::Task<HttpResponse>&&)> fails;
    };
    const auto timesOut = [](TimeoutError::Limit limit) {
        return [limit](QCoro::Task<HttpResponse>&& task) {
            EXPECT_EQ(failureOf<TimeoutError>(std::move(task)).limit(), limit);
        };
    };
    const Case cases[] = {
        {"never answers", CannedReply::never(), timesOut(TimeoutError::Limit::Stall)},
        {"stops halfway", stalled, timesOut(TimeoutError::Limit::Stall)},
        {"streams without end", CannedReply::endlessStream(),
         [](QCoro::Task<HttpResponse>&& task) {
             EXPECT_EQ(failureOf<SizeLimitError>(std::move(task)).limit(), kLimit);
         }},
        {"announces a body past the limit", announcedTooLarge,
         [](QCoro::Task<HttpResponse>&& task) { failureOf<SizeLimitError>(std::move(task)); }},
        // An error's body is only for the report: its beginning is kept, the rest refused.
        {"streams an error without end", CannedReply::endlessStream(500),
         [](QCoro::Task<HttpResponse>&& task) {
             const StatusError error = failureOf<StatusError>(std::move(task));
             EXPECT_EQ(error.status(), 500);
             EXPECT_TRUE(error.bodyCut());
             EXPECT_EQ(error.body(), QByteArray(kLimit, 'x'));
         }},
    };
    server.setReply("/hub/ok", CannedReply::json(R"({"ok":true})"));
    // The fifth value is 400 ms and the sixth is the size limit kLimit. The silent cases are
    // expected to fail as Limit::Stall, not as Total against the 1500 ms total limit.
    HttpClient client({server.url("/hub"), 1s, 1500ms, std::nullopt, 400ms, kLimit});
    test::MemoryCeiling ceiling(512);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ceiling.step(QString::fromLatin1(c.name));
        server.setReply("/hub/x", c.reply);
        // Each case swaps the reply for /hub/x on the same client, so a failure that left the
        // client broken would also fail the /ok request that follows.
        c.fails(client.get("/x"));
        // The limit, and a few MiB for what is in flight and the sanitizer's own keeping.
        EXPECT_LE(ceiling.growth(), (kLimit >> 20) + 16);
        // Proves the client still serves a normal request after each kind of failure.
        EXPECT_EQ(await(client.get("/ok")).body, R"({"ok":true})");
    }
    // No case may leave a connection open on the server once all requests are done.
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    quint16 closedPort = 0;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        // The listener is destroyed at the end of this block, leaving a port that was free a
        // moment ago and now refuses connections.
        closedPort = gone.serverPort();
    }
    HttpClient client({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)), 1s, 0ms, {}});

    // A refused connection fails as NetworkError, not as a TimeoutError against the 1 s connect
    // limit.
    EXPECT_THROW(await(client.get("/x")), NetworkError);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsItsRequests) {
    CannedReply slow = CannedReply::json("{}");
    slow.delay = 5s;
    server.setReply("/hub/slow", slow);
    auto client = std::make_unique<HttpClient>(HttpClientOptions{server.url("/hub"), 0ms, 0ms, {}});
    QCoro::Task<HttpResponse> pending = client->get("/slow");
    // Waits until the server has recorded the request, so the request is truly in flight when the
    // client goes away.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 1; }));

    client.reset();

    // The task outlives its client and must end with NetworkError instead of hanging until the 5 s
    // reply arrives.
    EXPECT_THROW(await(std::move(pending), 2000), NetworkError);
}

TEST(HttpsClientTest, TrustsTheTestServerOnlyWhenConfiguredTo) {
    LoopbackHttpServer server(LoopbackHttpServer::Security::Tls);
    CannedReply manifest = CannedReply::json(R"({"version":"1.5.1"})");
    manifest.delay = 900ms;  // longer than the connection time-out, which ends with the handshake
    server.setReply("/latest.json", manifest);

    // The base address is empty, so only absolute targets work. The connect limit of 300 ms still
    // covers the TLS handshake.
    HttpClient trusting({{}, 300ms, 0ms, server.clientTlsConfiguration()});
    EXPECT_EQ(
        await(trusting.getJson(server.url("/latest.json").toString())).object().value("version").toString(),
        "1.5.1");

    HttpClient systemTrust({{}, 5s, 0ms, std::nullopt});
    // Without the test server's TLS configuration, its certificate fails verification and the
    // request ends as NetworkError.
    EXPECT_THROW(await(systemTrust.get(server.url("/latest.json").toString())), NetworkError);
}

}  // namespace
}  // namespace quillory::http
