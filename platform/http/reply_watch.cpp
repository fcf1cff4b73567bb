/*
 * Aborts a reply when one of up to three single-shot timers runs out, and records which one. The
 * connect timer stops once the request is sent or headers arrive. The stall timer restarts on
 * headers and on every readyRead, and finished stops all three. The abort is posted to the event
 * loop.
 */
#include "platform/http/reply_watch.h"

namespace quillory::http {

ReplyWatch::ReplyWatch(QNetworkReply* reply, TimeLimits limits) : reply_(reply) {
    arm(connectTimer_, limits.connect, TimeoutError::Limit::Connect);
    arm(totalTimer_, limits.total, TimeoutError::Limit::Total);
    arm(stallTimer_, limits.stall, TimeoutError::Limit::Stall);

    connect(reply, &QNetworkReply::requestSent, &connectTimer_, &QTimer::stop);
    connect(reply, &QNetworkReply::metaDataChanged, &connectTimer_, &QTimer::stop);
    if (limits.stall.count() > 0) {
        // start() on a running timer begins the full interval again, so the stall limit counts
        // from the latest headers or chunk.
        const auto restartStall = [this] { stallTimer_.start(); };
        connect(reply, &QNetworkReply::metaDataChanged, this, restartStall);
        connect(reply, &QNetworkReply::readyRead, this, restartStall);
    }
    connect(reply, &QNetworkReply::finished, this, [this] {
        connectTimer_.stop();
        totalTimer_.stop();
        stallTimer_.stop();
    });
}

void ReplyWatch::arm(QTimer& timer, std::chrono::milliseconds limit, TimeoutError::Limit kind) {
    // Zero or a negative limit means none: the timer is never started or connected, so it can
    // never fire.
    if (limit.count() <= 0)
        return;
    timer.setSingleShot(true);
    timer.setInterval(limit);
    connect(&timer, &QTimer::timeout, this, [this, kind] { expire(kind); });
    timer.start();
}

void ReplyWatch::expire(TimeoutError::Limit kind) {
    // Only the first limit to run out is kept, and none once the reply has finished, so a late
    // timer cannot mark a finished reply as timed out.
    if (expired_ || reply_->isFinished())
        return;
    expired_ = kind;
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

}  // namespace quillory::http
