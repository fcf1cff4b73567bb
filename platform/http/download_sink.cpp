#include "platform/http/download_sink.h"

namespace quillory::http {

DownloadSink::DownloadSink(QNetworkReply* reply, const QString& filePath, DownloadProgress onProgress,
                           std::optional<qint64> maxBytes)
    : reply_(reply), file_(filePath), onProgress_(std::move(onProgress)), maxBytes_(maxBytes) {
    connect(reply, &QNetworkReply::readyRead, this, &DownloadSink::copyAvailable);
    // A body announced too large is refused before any of it is written.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (successStatus() && length.isValid())
            withinLimit(length.toLongLong());
    });
}

bool DownloadSink::withinLimit(qint64 bytes) {
    if (!maxBytes_ || bytes <= *maxBytes_)
        return true;
    tooLarge_ = true;
    fail(QStringLiteral("the body is larger than %1 bytes").arg(*maxBytes_));
    return false;
}

bool DownloadSink::successStatus() const {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

void DownloadSink::copyAvailable() {
    // An error status keeps its body in the reply for the error report.
    if (writeError_ || !successStatus())
        return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty() || !withinLimit(received_ + chunk.size()))
        return;
    if (!file_.isOpen() && !file_.open(QIODevice::WriteOnly)) {
        fail(file_.errorString());
        return;
    }
    if (file_.write(chunk) != chunk.size()) {
        fail(file_.errorString());
        return;
    }
    received_ += chunk.size();
    if (!onProgress_)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    onProgress_(received_, length.isValid() ? length.toLongLong() : -1);
}

bool DownloadSink::commit() {
    copyAvailable();
    if (writeError_)
        return false;
    if (!file_.isOpen() && !file_.open(QIODevice::WriteOnly)) {  // an empty body still makes a file
        writeError_ = file_.errorString();
        return false;
    }
    if (!file_.commit()) {
        writeError_ = file_.errorString();
        return false;
    }
    return true;
}

void DownloadSink::fail(const QString& why) {
    writeError_ = why;
    file_.cancelWriting();
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

}  // namespace quillory::http
