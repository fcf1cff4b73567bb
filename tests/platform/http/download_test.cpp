#include "platform/http/http_client.h"

#include "tests/support/loopback_http_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillory::http {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::CannedReply;
using test::LoopbackHttpServer;

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

class DownloadTest : public test::TempFolderTest {
protected:
    static CannedReply installer(QByteArray body) {
        CannedReply reply = CannedReply::text(std::move(body));
        reply.contentType = "application/octet-stream";
        reply.parts = 4;
        reply.partInterval = 20ms;
        return reply;
    }

    LoopbackHttpServer server{LoopbackHttpServer::Security::Tls};
    HttpClient client{{{}, 0ms, 0ms, server.clientTlsConfiguration()}};
    QByteArray payload = QByteArray(40000, 'x') + "end";
};

TEST_F(DownloadTest, WritesTheFileAndReportsProgressChunkByChunk) {
    server.setReply("/setup.exe", installer(payload));
    writeFile(path("setup.exe"), "older installer");
    QList<std::pair<qint64, qint64>> progress;

    await(client.download(server.url("/setup.exe").toString(), path("setup.exe"),
                          [&](qint64 received, qint64 total) {
                              progress.append({received, total});
                          }));

    EXPECT_EQ(contentsOf(path("setup.exe")), payload);
    ASSERT_GE(progress.size(), 2);
    EXPECT_EQ(progress.last(), std::make_pair(qint64(payload.size()), qint64(payload.size())));
    for (qsizetype i = 1; i < progress.size(); ++i) {
        EXPECT_GT(progress[i].first, progress[i - 1].first) << i << " of " << progress.size();
    }
}

TEST_F(DownloadTest, UnannouncedLengthReportsUnknownTotal) {
    CannedReply reply = installer(payload);
    reply.announceLength = false;
    server.setReply("/setup.exe", reply);
    qint64 lastTotal = 0;

    await(client.download(server.url("/setup.exe").toString(), path("setup.exe"),
                          [&](qint64, qint64 total) { lastTotal = total; }));

    EXPECT_EQ(contentsOf(path("setup.exe")), payload);
    EXPECT_EQ(lastTotal, -1);
}

TEST_F(DownloadTest, StalledTransferFailsAndLeavesTheOldFile) {
    for (const qsizetype stallAfter : {qsizetype(0), qsizetype(1000)}) {
        CannedReply reply = installer(payload);
        reply.stallAfter = stallAfter;
        server.setReply("/setup.exe", reply);
        writeFile(path("setup.exe"), "older installer");

        try {
            await(client.download(server.url("/setup.exe").toString(), path("setup.exe"), {}, 300ms));
            ADD_FAILURE() << "a stalled download succeeded";
        } catch (const TimeoutError& error) {
            EXPECT_EQ(error.limit(), TimeoutError::Limit::Stall);
        }
        EXPECT_EQ(contentsOf(path("setup.exe")), "older installer") << stallAfter;
    }
    EXPECT_TRUE(test::waitUntil([&] { return server.openConnections() == 0; }));
}

// A body past the caller's limit is stopped as soon as its length is announced, or once the bytes received
// pass the limit; the older file stays and no partial file is left beside it.
TEST_F(DownloadTest, ABodyPastTheLimitIsStoppedAndLeavesNothing) {
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "length announced" : "length unannounced");
        CannedReply reply = installer(payload);
        reply.announceLength = announced;
        server.setReply("/setup.exe", reply);
        writeFile(path("setup.exe"), "older installer");
        qint64 received = 0;

        try {
            await(client.download(
                server.url("/setup.exe").toString(), path("setup.exe"),
                [&](qint64 bytes, qint64) { received = bytes; }, kDefaultStallTimeout, 15000));
            ADD_FAILURE() << "the whole body was taken";
        } catch (const SizeLimitError& error) {
            EXPECT_EQ(error.limit(), 15000);
        }
        EXPECT_LE(received, 15000);
        EXPECT_EQ(contentsOf(path("setup.exe")), "older installer");
        EXPECT_EQ(QDir(path()).entryList(QDir::Files), QStringList{"setup.exe"});
    }
}

TEST_F(DownloadTest, ErrorStatusThrowsWithTheBodyAndWritesNothing) {
    server.setReply("/setup.exe", CannedReply::text("gone", 404));

    try {
        await(client.download(server.url("/setup.exe").toString(), path("setup.exe")));
        FAIL() << "expected a status error";
    } catch (const StatusError& error) {
        EXPECT_EQ(error.status(), 404);
        EXPECT_EQ(error.body(), "gone");
    }
    EXPECT_FALSE(QFile::exists(path("setup.exe")));
}

TEST_F(DownloadTest, UnwritableTargetIsANetworkError) {
    server.setReply("/setup.exe", installer(payload));

    EXPECT_THROW(
        await(client.download(server.url("/setup.exe").toString(), path("no-such-folder/setup.exe"))),
        NetworkError);
}

}  // namespace
}  // namespace quillory::http
