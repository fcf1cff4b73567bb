#include "app/services/update_providers.h"
#include "app/services/update_service.h"
#include "platform/http/http_errors.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::await;
using test::CannedReply;
using test::LoopbackHttpServer;

// The whole update flow against a local HTTPS server whose certificate only these tests trust.
class UpdateFlowTest : public ::testing::Test {
protected:
    UpdateFlowTest() {
        settings.manifestUrl = server.url("/latest.json");
        settings.allowedHosts = {"127.0.0.1"};
        settings.tls = server.clientTlsConfiguration();
        // A 300 ms stall limit keeps the stalled-download and endless cases short.
        settings.stallTimeout = std::chrono::milliseconds(300);
        settings.manifestTimeout = std::chrono::milliseconds(1000);
        // Records the code instead of exiting, so the launch test can check for 0 and the test
        // process keeps running.
        settings.exitApplication = [this](int code) { exitCode = code; };
        settings.downloadRoot = downloads.path();
    }

    // Values are inserted without JSON escaping, so they must not contain quotes or backslashes;
    // "ab" passed as sha256 is only used where nothing is downloaded.
    QByteArray manifest(const QString& installerUrl, const QByteArray& sha256,
                        const char* version = "1.6.0") {
        return QStringLiteral(R"({"version":"%1","buildNumber":1,"installerUrl":"%2","sha256":"%3"})")
            .arg(version, installerUrl, QString::fromLatin1(sha256))
            .toUtf8();
    }

    // Lowercase hex; the download test passes it uppercased and the launch test as is, so both
    // cases are accepted.
    static QByteArray sha256Of(const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    LoopbackHttpServer server{LoopbackHttpServer::Security::Tls};
    QTemporaryDir downloads;
    UpdateSettings settings;
    std::optional<int> exitCode;
};

TEST_F(UpdateFlowTest, OffersANewerReleaseFromAnAllowedHttpsHost) {
    server.setReply("/latest.json", CannedReply::json(manifest(server.url("/setup").toString(), "ab")));
    UpdateService service(settings);
    const auto info = await(service.checkForUpdate());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.6.0");
}

// The check is awaited only after its service is destroyed, so the running task must not depend on
// the service object.
TEST_F(UpdateFlowTest, ACheckOutlivesTheServiceThatStartedIt) {
    server.setReply("/latest.json", CannedReply::json(manifest(server.url("/setup").toString(), "ab")));
    auto service = std::make_unique<UpdateService>(settings);
    auto check = service->checkForUpdate();
    service.reset();
    const auto info = await(std::move(check));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.6.0");
}

TEST_F(UpdateFlowTest, EveryFailedCheckOffersNothing) {
    const QString https = server.url("/setup").toString();
    QString http = https;
    http.replace("https://", "http://");
    QString otherHost = https;
    otherHost.replace("127.0.0.1", "localhost");
    // A fresh service checks each case: error status, non-JSON, an invalid UTF-8 byte, a
    // plain-HTTP installer, a host outside allowedHosts (localhost), version 1.5.0 which is not
    // offered, no answer within manifestTimeout, and a body that never ends. None may throw.
    const std::initializer_list<std::pair<const char*, CannedReply>> cases{
        {"not found", CannedReply::json(manifest(https, "ab"), 404)},
        {"not JSON", CannedReply::text("<html>oops</html>")},
        {"not UTF-8", CannedReply::json(manifest(https, "ab").replace("1.6.0", "1.6.0\xff"))},
        {"http installer", CannedReply::json(manifest(http, "ab"))},
        {"host not allowed", CannedReply::json(manifest(otherHost, "ab"))},
        {"not newer", CannedReply::json(manifest(https, "ab", "1.5.0"))},
        {"never answered", CannedReply::never()},
        {"a manifest without end", CannedReply::endlessStream()},
    };
    for (const auto& [what, reply] : cases) {
        server.setReply("/latest.json", reply);
        UpdateService service(settings);
        EXPECT_FALSE(await(service.checkForUpdate())) << what;
    }
}

TEST_F(UpdateFlowTest, DownloadsIntoAPrivateFolderAndStartsTheVerifiedInstaller) {
    QTemporaryDir markerFolder;
    const QString marker = markerFolder.filePath("installed");
    // A shell script that writes the marker file, so launching it can be observed without a real
    // installer.
    const QByteArray installer = "#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n";
    CannedReply reply = CannedReply::text(installer);
    // Sending the body in three parts gives more than one chance for progress to be reported
    // before the final 1.0.
    reply.parts = 3;
    server.setReply("/setup", reply);

    UpdateService service(settings);
    QList<double> progress;
    const QString path =
        await(service.downloadInstaller(server.url("/setup").toString(), sha256Of(installer).toUpper(),
                                        [&](double fraction) { progress << fraction; }));
    EXPECT_EQ(QFileInfo(path).fileName(), "vellumio-setup.exe");
    EXPECT_TRUE(path.startsWith(downloads.path()));
    // The folder holding the download must grant neither group nor others read or write access.
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_DOUBLE_EQ(progress.last(), 1.0);

    // The checksum is given again at launch, and the installer runs before the exit callback
    // records 0.
    service.launchInstaller(path, QString::fromLatin1(sha256Of(installer)));
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(marker); }));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(UpdateFlowTest, ATamperedInstallerIsRemovedAndNeverStarted) {
    server.setReply("/setup", CannedReply::text("evil"));
    UpdateService service(settings);
    try {
        await(service.downloadInstaller(server.url("/setup").toString(), sha256Of("good"), {}));
        FAIL();
    } catch (const UpdateException& e) {
        EXPECT_EQ(e.userMessage(),
                  QString::fromUtf8("설치파일 무결성 검증 실패. 다운로드를 다시 시도해주세요."));
    }
    // The file whose checksum did not match is deleted, leaving the download root empty.
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}

TEST_F(UpdateFlowTest, RefusesDownloadsItCannotTrust) {
    UpdateService service(settings);
    const QString https = server.url("/setup").toString();
    QString http = https;
    http.replace("https://", "http://");
    const QByteArray good = sha256Of("x");
    // Each case must be refused before any request is made: an unlisted host, plain HTTP, a
    // missing checksum and an empty one; the third field is a substring of the expected message.
    const std::initializer_list<std::tuple<QString, std::optional<QString>, const char*>> cases{
        {"https://example.org/setup", QString(good), "허용되지 않은 다운로드 출처입니다."},
        {http, QString(good), "다운로드는 HTTPS 만 허용됩니다."},
        {https, std::nullopt, "SHA-256"},
        {https, QString(""), "SHA-256"},
    };
    for (const auto& [url, sha, expected] : cases) {
        try {
            await(service.downloadInstaller(url, sha, {}));
            ADD_FAILURE() << url.toStdString();
        } catch (const UpdateException& e) {
            EXPECT_TRUE(e.userMessage().contains(QString::fromUtf8(expected))) << e.what();
        }
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateFlowTest, ReportsAnErrorStatusAndAStalledDownload) {
    UpdateService service(settings);
    server.setReply("/missing", CannedReply::text("no", 404));
    try {
        await(service.downloadInstaller(server.url("/missing").toString(), sha256Of("x"), {}));
        FAIL();
    } catch (const UpdateException& e) {
        EXPECT_EQ(e.userMessage(), QString::fromUtf8("다운로드 실패 (HTTP 404)"));
    }

    // After 10 bytes the server goes silent past the 300 ms stall limit, and the HTTP layer's
    // TimeoutError reaches the caller as is, unlike the 404 above.
    CannedReply stalled = CannedReply::text(QByteArray(1000, 'x'));
    stalled.stallAfter = 10;
    server.setReply("/stall", stalled);
    EXPECT_THROW(await(service.downloadInstaller(server.url("/stall").toString(), sha256Of("x"), {})),
                 http::TimeoutError);
}

#ifndef Q_OS_WIN
// A download folder that refuses new folders (as /sys does, even to root) and a disk that fills up while the
// installer arrives: the teacher reads why in Korean, and no part of the installer stays.
TEST_F(UpdateFlowTest, AFolderOrDiskThatRefusesTheInstallerSaysWhyInKorean) {
    const QByteArray installer(8000, 'x');
    server.setReply("/setup", CannedReply::text(installer));
    {
        // /sys refuses new folders even to root, so creating the private download folder fails
        // first.
        settings.downloadRoot = "/sys";
        UpdateService service(settings);
        try {
            await(service.downloadInstaller(server.url("/setup").toString(), sha256Of(installer), {}));
            ADD_FAILURE() << "downloaded into /sys";
        } catch (const UpdateException& e) {
            EXPECT_EQ(e.userMessage(), "다운로드할 폴더를 만들지 못했어요: 이 폴더에 저장할 권한이 없어요");
        }
    }
    settings.downloadRoot = downloads.path();
    UpdateService service(settings);
    try {
        // Declared inside the try, so the 1024-byte limit is lifted during unwinding, before the
        // catch and the checks below; the 8000-byte installer cannot fit under it.
        const test::FileSizeLimit fullDisk(1024);
        await(service.downloadInstaller(server.url("/setup").toString(), sha256Of(installer), {}));
        ADD_FAILURE() << "downloaded onto a full disk";
    } catch (const http::FileWriteError& e) {
        EXPECT_EQ(e.userMessage(), "파일이 너무 커서 이 위치에 저장할 수 없어요");
    }
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}
#endif

// Found by a probe: a 512 MiB body was written in full before the checksum refused it. A download stops as
// soon as it passes the manifest's size, or the fixed cap when the manifest gives none, whether the server
// announces its length or not; nothing of it is kept.
TEST_F(UpdateFlowTest, AnOversizedDownloadIsStoppedAndNothingIsKept) {
    // A 400000-byte body against a 100000-byte cap and, in the first cases, a manifest size of
    // 1000. The checksum matches the full body, so only the size check can refuse it; the last
    // case shows the cap still applies when the manifest allows more.
    const QByteArray body(400000, 'x');
    settings.maxInstallerBytes = 100000;
    const struct {
        const char* what;
        std::optional<qint64> manifestSize;
        bool announceLength;
    } cases[] = {
        {"past the manifest's size, announced", 1000, true},
        {"past the manifest's size, unannounced", 1000, false},
        {"past the cap, no size given", std::nullopt, false},
        {"a manifest size above the cap", 10'000'000, false},
    };
    for (const auto& oversized : cases) {
        SCOPED_TRACE(oversized.what);
        CannedReply reply = CannedReply::text(body);
        reply.announceLength = oversized.announceLength;
        // Forty parts 10 ms apart give the service time to stop before most of the body has
        // arrived.
        reply.parts = 40;
        reply.partInterval = std::chrono::milliseconds(10);
        server.setReply("/setup", reply);
        UpdateService service(settings);
        QList<double> progress;
        try {
            await(service.downloadInstaller(
                server.url("/setup").toString(), sha256Of(body),
                [&](double fraction) { progress << fraction; }, oversized.manifestSize));
            ADD_FAILURE() << "the whole body was taken";
        } catch (const UpdateException& e) {
            EXPECT_EQ(
                e.userMessage(),
                QString::fromUtf8("설치파일이 알려진 크기보다 커서 다운로드를 멈췄어요. 다운로드를 다시 "
                                  "시도해주세요."));
        }
        EXPECT_TRUE(QDir(downloads.path()).isEmpty()) << "a partial file was left";
        // Progress was never reported, or its last report came before half the body.
        EXPECT_TRUE(progress.isEmpty() || progress.last() < 0.5) << "it went on after the limit";
    }
}

TEST_F(UpdateFlowTest, TheProviderChecksOncePerRun) {
    server.setReply("/latest.json", CannedReply::json(manifest(server.url("/setup").toString(), "ab")));
    state::ProviderContainer container(
        {updateServiceProvider.overrideWithValue(std::make_shared<UpdateService>(settings))});
    // Listening keeps the provider alive; without it the value could be dropped and fetched again.
    auto subscription = container.listen(updateInfoProvider, [](const auto&, const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return container.read(updateInfoProvider).hasValue(); }));
    EXPECT_EQ(container.read(updateInfoProvider).value()->value().version, "1.6.0");
    // A second read and a drained event queue must not start another request, so exactly one
    // reaches the server.
    container.read(updateInfoProvider);
    test::drainEvents();
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace quillory
