#include "platform/http/reply_body.h"

#include "platform/http/http_response.h"

namespace quillory::http {

namespace {

// What the network layer may hold ahead of the reader. Without it the network thread reads a fast endless
// reply as quickly as it comes, and stays busy with it even after the reply is aborted.
constexpr qint64 kReadAheadBytes = 256 * 1024;

}  // namespace

ReplyBody::ReplyBody(QNetworkReply* reply, std::optional<qint64> maxBytes, Statuses statuses)
    : reply_(reply), maxBytes_(maxBytes), statuses_(statuses) {
    reply->setReadBufferSize(kReadAheadBytes);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyBody::collect);
    // A body announced too large is refused before any of it is held; an error's beginning is still taken
    // for its report.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (maxBytes_ && statuses_ == Statuses::Any && hasSuccessStatus(*reply_) && length.isValid() &&
            length.toLongLong() > *maxBytes_)
            refuse();
    });
}

bool ReplyBody::wanted() const {
    return statuses_ == Statuses::Any || !hasSuccessStatus(*reply_);
}

void ReplyBody::collect() {
    if (tooLarge_ || !wanted())
        return;
    if (!maxBytes_) {
        body_ += reply_->readAll();
        return;
    }
    // Reads no further than one byte past the limit: that byte tells a body that is too large.
    body_ += reply_->read(*maxBytes_ + 1 - body_.size());
    if (body_.size() > *maxBytes_)
        refuse();
}

void ReplyBody::refuse() {
    tooLarge_ = true;
    if (maxBytes_ && body_.size() > *maxBytes_)
        body_.truncate(*maxBytes_);
    // Posted, so the reply's finished signal never runs inside its own readyRead.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

QByteArray ReplyBody::take() {
    collect();
    return std::exchange(body_, {});
}

}  // namespace quillory::http
