/*
 * Runs the dialog as a four-phase state machine in which setPhase alone decides what shows: the
 * progress bar, the status icon and text, and the buttons. Download and retry both start the
 * download coroutine. It asks the service for the installer with the expected checksum and size,
 * feeds progress back, and ends in Done with the installer path or in Error with a message.
 * Install passes that path and the checksum to the service. A release without a verifiable
 * checksum is never offered the download button.
 */
#include "app/shared/widgets/update_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quillory {
namespace {

const QString idleText = QStringLiteral("새 버전 설치파일을 다운로드하고 실행합니다.");
const QString preparingText = QStringLiteral("다운로드 준비 중...");
const QString doneText = QStringLiteral("다운로드 완료. 설치하기를 누르면 앱이 종료되고 설치가 시작됩니다.");
const QString unknownError = QStringLiteral("알 수 없는 오류가 발생했어요.");
const QString noChecksumText = QStringLiteral(
    "이 업데이트에는 설치파일 검증값(SHA-256)이 없어 안전하게 설치할 수 없어요. 홈페이지에서 직접 받아 "
    "주세요.");

}  // namespace

UpdateDialog::UpdateDialog(UpdateInfo info, std::shared_ptr<UpdateService> service, QWidget* parent)
    : ui::Dialog(QStringLiteral("v%1 업데이트").arg(info.version), parent),
      info_(std::move(info)),
      service_(std::move(service)) {
    setBarrierDismissible(false);
    setFixedWidth(400 + 48);

    if (!info_.releaseNotes.isEmpty()) {
        auto* notes = ui::plainLabel(info_.releaseNotes, this);
        notes->setWordWrap(true);
        notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui::setTextColor(notes, ui::TextColor::Secondary);
        contentLayout()->addWidget(notes);
    }

    progressBar_ = new QProgressBar(this);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(QStringLiteral("다운로드 진행률"));
    contentLayout()->addWidget(progressBar_);

    auto* statusRow = new QHBoxLayout;
    statusIcon_ = new QLabel(this);
    status_ = ui::plainLabel(QString(), this);
    status_->setWordWrap(true);
    statusRow->addWidget(statusIcon_, 0, Qt::AlignTop);
    statusRow->addWidget(status_, 1);
    contentLayout()->addLayout(statusRow);

    // All six buttons are created once, and setPhase shows only the ones that fit the current
    // phase. The two closing buttons close the dialog with an empty value.
    later_ = addClosingButton(QStringLiteral("나중에"), ButtonStyle::Text, QVariant());
    close_ = addClosingButton(QStringLiteral("닫기"), ButtonStyle::Text, QVariant());
    download_ = addButton(QStringLiteral("다운로드"), ButtonStyle::Filled);
    downloading_ = addButton(QStringLiteral("다운로드 중..."), ButtonStyle::Filled);
    downloading_->setEnabled(false);
    install_ = addButton(QStringLiteral("설치하기"), ButtonStyle::Filled);
    retry_ = addButton(QStringLiteral("다시 시도"), ButtonStyle::Filled);
    connect(download_, &QPushButton::clicked, this, &UpdateDialog::startDownload);
    connect(retry_, &QPushButton::clicked, this, &UpdateDialog::startDownload);
    connect(install_, &QPushButton::clicked, this, &UpdateDialog::install);

    setPhase(Phase::Idle);
}

QString UpdateDialog::statusText() const {
    return status_->text();
}

void UpdateDialog::startDownload() {
    // A second click while a download runs is ignored, so only one coroutine fetches at a time.
    if (phase_ == Phase::Downloading)
        return;
    // The returned task is not awaited. The coroutine runs on its own and reports back through
    // setPhase.
    download();
}

QCoro::Task<> UpdateDialog::download() {
    // The guard becomes null if the dialog is deleted while the download is suspended. Every step
    // after the resume checks it before touching members.
    QPointer<UpdateDialog> self(this);
    errorMessage_.clear();
    // Resetting progress to 0 makes a retry start again with the indeterminate bar and the
    // preparing text.
    progress_ = 0;
    setPhase(Phase::Downloading);
    const auto onProgress = [self](double fraction) {
        if (self)
            self->setProgress(fraction);
    };
    // The service outlives this dialog for as long as the download runs.
    const std::shared_ptr<UpdateService> service = service_;
    try {
        auto download = service->downloadInstaller(info_.installerUrl, info_.sha256, onProgress, info_.size);
        const QString path = co_await download;
        // If the dialog was deleted during the download, the result is dropped.
        if (!self)
            co_return;
        installerPath_ = path;
        setPhase(Phase::Done);
    } catch (const UpdateException& error) {
        if (self)
            fail(error.userMessage());
    } catch (...) {
        if (self)
            fail(QStringLiteral("다운로드 중 오류: ") + errorText(std::current_exception()));
    }
}

void UpdateDialog::install() {
    // installerPath_ is set only on reaching Done, so an empty path means nothing has been
    // downloaded yet.
    if (installerPath_.isEmpty())
        return;
    try {
        // A missing checksum is passed as an empty string.
        service_->launchInstaller(installerPath_, info_.sha256.value_or(QString()));
    } catch (...) {
        // If launching throws, the dialog moves to Error, where retry downloads again.
        fail(QStringLiteral("설치파일 실행 실패: ") + errorText(std::current_exception()));
    }
}

void UpdateDialog::fail(const QString& message) {
    errorMessage_ = message;
    setPhase(Phase::Error);
}

void UpdateDialog::setProgress(double progress) {
    progress_ = progress;
    // Progress repaints only while downloading, so a late progress call cannot pull the dialog out
    // of Done or Error.
    if (phase_ == Phase::Downloading)
        setPhase(Phase::Downloading);
}

void UpdateDialog::setPhase(Phase phase) {
    phase_ = phase;
    const auto& colors = AppColorsContext::colors(this);
    const bool verifiable = info_.hasVerifiableChecksum();

    progressBar_->setVisible(phase == Phase::Downloading);
    // The range and value are set in every phase, even while the bar is hidden. For example,
    // progress 0.4567 gives 457 of 1000 here and "46%" in the status text.
    if (progress_ <= 0) {
        progressBar_->setRange(0, 0);  // indeterminate until the size is known
    } else {
        progressBar_->setRange(0, 1000);
        progressBar_->setValue(int(std::lround(progress_ * 1000)));
    }

    statusIcon_->clear();
    // The icon shows only in Done and Error. It is cleared first so no earlier pixmap lingers.
    statusIcon_->setVisible(phase == Phase::Done || phase == Phase::Error);
    ui::setTextColor(status_, phase == Phase::Error ? ui::TextColor::Error : ui::TextColor::Primary);
    switch (phase) {
        case Phase::Idle:
            // Without a verifiable checksum, the idle text explains why no download is offered,
            // matching the hidden download button below.
            status_->setText(verifiable ? idleText : noChecksumText);
            break;
        case Phase::Downloading:
            status_->setText(progress_ <= 0
                                 ? preparingText
                                 : QStringLiteral("%1% 다운로드 중...").arg(std::lround(progress_ * 100)));
            break;
        case Phase::Done:
            statusIcon_->setPixmap(
                ui::glyphIcon(ui::icons::checkCircle, colors.pastelMint, 20).pixmap(20, 20));
            status_->setText(doneText);
            break;
        case Phase::Error:
            statusIcon_->setPixmap(ui::glyphIcon(ui::icons::errorOutline, colors.error, 20).pixmap(20, 20));
            status_->setText(errorMessage_.isEmpty() ? unknownError : errorMessage_);
            break;
    }

    // Later shows in Idle and Done, and close and retry only in Error. The disabled downloading
    // button stands in for download while a download runs.
    later_->setVisible(phase == Phase::Idle || phase == Phase::Done);
    download_->setVisible(phase == Phase::Idle && verifiable);
    downloading_->setVisible(phase == Phase::Downloading);
    install_->setVisible(phase == Phase::Done);
    close_->setVisible(phase == Phase::Error);
    retry_->setVisible(phase == Phase::Error);
}

}  // namespace quillory
