/*
 * Writes a network reply to a file as its data arrives. The constructor wires the reply's
 * readyRead and finished signals to receive and complete; receive checks the HTTP status once and
 * appends each chunk. complete or fail sets done_ and emits finished() exactly once. A single-shot
 * timer, restarted on every chunk, fails the download after the stall time passes without data.
 */
#include "app/services/installer_download.h"

namespace quillory {

InstallerDownload::InstallerDownload(QNetworkReply* reply, const QString& targetPath,
                                     std::chrono::milliseconds stallTimeout,
                                     std::function<void(double)> onProgress)
    : reply_(reply), file_(targetPath), onProgress_(std::move(onProgress)) {
    stallTimer_.setSingleShot(true);
    stallTimer_.setInterval(stallTimeout);
    connect(&stallTimer_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("%1초 동안 받은 데이터가 없어 다운로드를 멈췄어요.")
                 .arg(stallTimer_.interval() / 1000.0));
    });
    connect(reply_.get(), &QNetworkReply::readyRead, this, &InstallerDownload::receive);
    connect(reply_.get(), &QNetworkReply::finished, this, &InstallerDownload::complete);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Queued so that finished() is emitted after the constructor returns, once the caller has
        // been able to connect to it.
        QMetaObject::invokeMethod(
            this, [this] { fail(file_.errorString()); }, Qt::QueuedConnection);
        return;
    }
    stallTimer_.start();
}

InstallerDownload::~InstallerDownload() {
    if (reply_)
        reply_->disconnect(this);
}

bool InstallerDownload::checkStatus() {
    if (statusChecked_)
        return true;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status attribute is absent until the headers are in, so data that arrives before then is
    // written without the check.
    if (!status.isValid())
        return true;  // not known yet
    statusChecked_ = true;
    if (status.toInt() != 200) {
        fail(QStringLiteral("다운로드 실패 (HTTP %1)").arg(status.toInt()), true);
        return false;
    }
    return true;
}

void InstallerDownload::receive() {
    if (done_ || !checkStatus())
        return;
    stallTimer_.start();
    const QByteArray chunk = reply_->readAll();
    if (file_.write(chunk) != chunk.size()) {
        fail(file_.errorString());
        return;
    }
    received_ += chunk.size();
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // Progress needs a positive Content-Length: 5 MiB received of an announced 20 MiB reports
    // 0.25. Without the header, nothing is reported.
    if (announced > 0 && onProgress_)
        onProgress_(double(received_) / double(announced));
}

void InstallerDownload::complete() {
    if (done_)
        return;
    // Writes whatever arrived with the end of the reply before deciding the outcome. This step can
    // itself fail and end the download.
    receive();
    if (done_)
        return;
    if (reply_->error() != QNetworkReply::NoError) {
        fail(reply_->errorString());
        return;
    }
    done_ = true;
    stallTimer_.stop();
    file_.close();
    emit finished();
}

void InstallerDownload::fail(const QString& reason, bool httpFailure) {
    if (done_)
        return;
    done_ = true;
    failure_ = reason.isEmpty() ? QStringLiteral("알 수 없는 오류") : reason;
    httpFailure_ = httpFailure;
    stallTimer_.stop();
    // Disconnects before the abort, so the finished signal that aborting the reply emits does not
    // reach complete.
    reply_->disconnect(this);
    reply_->abort();
    file_.close();
    emit finished();
}

}  // namespace quillory
