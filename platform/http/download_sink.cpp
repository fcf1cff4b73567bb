#include "platform/http/download_sink.h"

#include "platform/core/file_error_text.h"
#include "platform/http/http_response.h"

#include <cerrno>

namespace quillory::http {

DownloadSink::DownloadSink(QNetworkReply* reply, const QString& filePath, DownloadProgress onProgress,
                           std::optional<qint64> maxBytes)
    : reply_(reply), file_(filePath), onProgress_(std::move(onProgress)), maxBytes_(maxBytes) {
    connect(reply, &QNetworkReply::readyRead, this, &DownloadSink::copyAvailable);
    // A body announced too large is refused before any of it is written.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (hasSuccessStatus(*reply_) && length.isValid())
            withinLimit(length.toLongLong());
    });
}

bool DownloadSink::withinLimit(qint64 bytes) {
    if (!maxBytes_ || bytes <= *maxBytes_)
        return true;
    tooLarge_ = true;
    stop();
    return false;
}

void DownloadSink::copyAvailable() {
    // An error status keeps its body in the reply for the error report.
    if (writeError_ || tooLarge_ || !hasSuccessStatus(*reply_))
        return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty() || !withinLimit(received_ + chunk.size()))
        return;
    errno = 0;  // so that a failed step below leaves its own error number
    if (!openFile() || file_.write(chunk) != chunk.size()) {
        writeError_ = fileErrorText(errno);
        stop();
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
    if (writeError_ || tooLarge_)
        return false;
    errno = 0;
    // An empty body still makes a file.
    if (!openFile() || !file_.commit()) {
        writeError_ = fileErrorText(errno);
        return false;
    }
    return true;
}

bool DownloadSink::openFile() {
    // Unbuffered, so that a failed write (a full disk) is seen when it happens: a buffered one fails only
    // while commit() flushes, and commit() then moved the cut file into place as if it were whole.
    return file_.isOpen() || file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void DownloadSink::stop() {
    file_.cancelWriting();
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

}  // namespace quillory::http
