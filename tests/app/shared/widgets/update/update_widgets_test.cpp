/*
 * Drives UpdateDialog through download, verification and launch against a loopback TLS server. It
 * also checks that UpdateBanner shows only when updateInfoProvider holds a release. The fixture
 * builds one UpdateService whose settings point at the server and record the exit code. UpdateInfo
 * carries the SHA-256 of the exact bytes served. The dialog moves through Idle, Downloading, then
 * Done or Error, and the visible buttons are checked at each step.
 */
#include "app/services/update_providers.h"
#include "app/shared/widgets/update_banner.h"
#include "app/shared/widgets/update_dialog.h"

#include "tests/support/loopback_http_server.h"
#include "tests/support/wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::CannedReply;
using test::LoopbackHttpServer;
using test::waitUntil;
using Phase = UpdateDialog::Phase;

// Matches on text and on visibility within the dialog, because hidden buttons with the same label
// may still exist as children.
QPushButton* button(QWidget* dialog, const QString& text) {
    for (auto* candidate : dialog->findChildren<QPushButton*>()) {
        if (candidate->text() == text && candidate->isVisibleTo(dialog))
            return candidate;
    }
    return nullptr;
}

QStringList visibleButtons(QWidget* dialog) {
    QStringList texts;
    for (auto* candidate : dialog->findChildren<QPushButton*>()) {
        if (candidate->isVisibleTo(dialog))
            texts << candidate->text();
    }
    // Sorted so the comparison does not depend on child creation order.
    texts.sort();
    return texts;
}

class UpdateDialogTest : public ::testing::Test {
protected:
    UpdateDialogTest() {
        UpdateSettings settings;
        // Only the loopback host is allowed, and the server's own TLS configuration is used so its
        // certificate is accepted.
        settings.allowedHosts = {"127.0.0.1"};
        settings.tls = server.clientTlsConfiguration();
        // Exiting is replaced by recording the code, so the test process survives the install
        // step.
        settings.exitApplication = [this](int code) { exitCode = code; };
        settings.downloadRoot = downloads.path();
        service = std::make_shared<UpdateService>(settings);
        // The served "installer" is a shell script that writes a marker file. Its existence proves
        // the downloaded file was actually started.
        installer = "#!/bin/sh\necho started > '" + markers.filePath("installed").toUtf8() + "'\n";
        server.setReply("/setup", CannedReply::text(installer));
    }

    // The checksum is hashed from the same installer bytes the server returns, so it matches
    // unless the test changes the reply. The path parameter lets a test point at a different
    // canned reply.
    UpdateInfo info(const QString& path = "/setup") const {
        return {.version = "1.6.0",
                .buildNumber = 1,
                .releaseNotes = QString::fromUtf8("출석부 내보내기가 빨라졌어요."),
                .installerUrl = server.url(path).toString(),
                .sha256 = QString::fromLatin1(
                    QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())};
    }

    LoopbackHttpServer server{LoopbackHttpServer::Security::Tls};
    QTemporaryDir markers;
    QTemporaryDir downloads;
    QByteArray installer;
    std::shared_ptr<UpdateService> service;
    std::optional<int> exitCode;
};

TEST_F(UpdateDialogTest, DownloadsThenStartsTheInstallerAndEndsTheApplication) {
    UpdateDialog dialog(info(), service);
    EXPECT_EQ(dialog.phase(), Phase::Idle);
    EXPECT_EQ(dialog.statusText(), QString::fromUtf8("새 버전 설치파일을 다운로드하고 실행합니다."));
    EXPECT_EQ(visibleButtons(&dialog),
              (QStringList{QString::fromUtf8("나중에"), QString::fromUtf8("다운로드")}));

    button(&dialog, QString::fromUtf8("다운로드"))->click();
    EXPECT_EQ(dialog.phase(), Phase::Downloading);
    EXPECT_EQ(visibleButtons(&dialog), QStringList{QString::fromUtf8("다운로드 중...")});
    // The busy button stays visible but disabled, so a second download cannot start while one is
    // running.
    EXPECT_FALSE(button(&dialog, QString::fromUtf8("다운로드 중..."))->isEnabled());

    ASSERT_TRUE(waitUntil([&] { return dialog.phase() == Phase::Done; }));
    EXPECT_EQ(visibleButtons(&dialog),
              (QStringList{QString::fromUtf8("나중에"), QString::fromUtf8("설치하기")}));

    button(&dialog, QString::fromUtf8("설치하기"))->click();
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(markers.filePath("installed")); }));
    // Starting the installer ends the application with code 0.
    EXPECT_EQ(exitCode, 0);
}

TEST_F(UpdateDialogTest, AFailedDownloadCanBeTriedAgain) {
    server.setReply("/gone", CannedReply::text("no", 404));
    UpdateDialog dialog(info("/gone"), service);
    dialog.startDownload();
    // An HTTP 404 ends in Error, and the status text shows the code.
    ASSERT_TRUE(waitUntil([&] { return dialog.phase() == Phase::Error; }));
    EXPECT_EQ(dialog.statusText(), QString::fromUtf8("다운로드 실패 (HTTP 404)"));
    EXPECT_EQ(visibleButtons(&dialog),
              (QStringList{QString::fromUtf8("다시 시도"), QString::fromUtf8("닫기")}));

    // The reply at the same URL is swapped to the real installer. Reaching Done after retrying
    // shows that retrying makes a fresh request.
    server.setReply("/gone", CannedReply::text(installer));
    button(&dialog, QString::fromUtf8("다시 시도"))->click();
    EXPECT_TRUE(waitUntil([&] { return dialog.phase() == Phase::Done; }));
}

TEST_F(UpdateDialogTest, WithoutAChecksumItSaysWhyAndOffersNoDownload) {
    UpdateInfo unverifiable = info();
    unverifiable.sha256.reset();
    UpdateDialog dialog(unverifiable, service);
    // With no checksum the download cannot be verified, so only the dismiss button is offered.
    EXPECT_TRUE(dialog.statusText().contains("SHA-256"));
    EXPECT_EQ(visibleButtons(&dialog), QStringList{QString::fromUtf8("나중에")});
}

TEST_F(UpdateDialogTest, TheBannerAppearsOnlyForAnOfferedRelease) {
    for (const bool offered : {true, false}) {
        const std::optional<UpdateInfo> result = offered ? std::optional(info()) : std::nullopt;
        // The provider is overridden with ready data. Both a release and no release are tried in
        // separate containers.
        state::ProviderContainer container({updateInfoProvider.overrideWithValue(
            state::AsyncValue<std::optional<UpdateInfo>>::data(result))});
        state::ProviderScope scope(container);
        QWidget page;
        auto* banner = new UpdateBanner(&page);
        test::drainEvents();
        EXPECT_EQ(banner->isVisibleTo(&page), offered);
        if (offered) {
            // The accessible name is "v" plus the version followed by a fixed phrase.
            EXPECT_EQ(banner->accessibleName(), QString::fromUtf8("v1.6.0 업데이트가 있어요"));
        }
    }
}

}  // namespace
}  // namespace quillory
