#include "platform/http/http_client.h"

#include "tests/support/file_size_limit.h"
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

// A server that answers an error without end is cut off at the client's size limit, as any reply is.
TEST_F(DownloadTest, AnErrorStatusWithAnEndlessBodyIsCutAtTheClientsLimit) {
    HttpClient limited({{}, 1s, 0ms, server.clientTlsConfiguration(), 1s, 64 * 1024});
    server.setReply("/setup.exe", CannedReply::endlessStream(503, "text/html"));

    try {
        await(limited.download(server.url("/setup.exe").toString(), path("setup.exe")));
        FAIL() << "expected a status error";
    } catch (const StatusError& error) {
        EXPECT_EQ(error.status(), 503);
        EXPECT_TRUE(error.bodyCut());
        EXPECT_EQ(error.body().size(), 64 * 1024);
    }
    EXPECT_FALSE(QFile::exists(path("setup.exe")));
}

#ifndef Q_OS_WIN
// The teacher hears why the file could not be written, in Korean, not that the network failed; a disk that
// fills up during the download (used to be found only by the final flush, and the cut file took the
// older one's place as if whole) keeps the older file.
TEST_F(DownloadTest, AnUnwritableTargetSaysWhyInKoreanAndKeepsTheOlderFile) {
    server.setReply("/setup.exe", installer(payload));
    // Small enough for one write that a buffer would hold back until the end.
    server.setReply("/small.exe", CannedReply::text(QByteArray(8000, 'x')));
    writeFile(path("setup.exe"), "older installer");
    const struct {
        QString target;
        QString reason;
        rlim_t sizeLimit = 0;  // a disk that fills up after these bytes; 0 for none
        const char* url = "/setup.exe";
    } cases[] = {
        {path("no-such-folder/setup.exe"), "저장할 폴더를 찾을 수 없어요"},
        {"/sys/setup.exe", "이 폴더에 저장할 권한이 없어요"},  // refused even to root
        {path("setup.exe"), "파일이 너무 커서 이 위치에 저장할 수 없어요", 1024},
        {path("setup.exe"), "파일이 너무 커서 이 위치에 저장할 수 없어요", 1024, "/small.exe"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.target.toStdString());
        try {
            std::optional<test::FileSizeLimit> fullDisk;
            if (each.sizeLimit > 0)
                fullDisk.emplace(each.sizeLimit);
            await(client.download(server.url(each.url).toString(), each.target));
            ADD_FAILURE() << "downloaded into an unwritable place";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.code(), "file-write");
            EXPECT_EQ(error.userMessage(), each.reason);
        }
    }
    EXPECT_EQ(contentsOf(path("setup.exe")), "older installer");
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList{"setup.exe"});
}
#endif

}  // namespace
}  // namespace quillory::http
