#pragma once

#include "platform/http/http_errors.h"

#include <QNetworkReply>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

namespace quillory::http {

// Time limits of one exchange; zero means no limit.
struct TimeLimits {
    std::chrono::milliseconds connect{0};  // until the request is sent (connection and TLS set up)
    std::chrono::milliseconds total{0};    // until the reply has finished
    std::chrono::milliseconds stall{0};    // the longest silence before the reply has finished
};

// Watches a reply against its time limits and aborts it when one runs out. The abort is posted, so the
// reply's finished signal never runs inside this object's own timer slot.
class ReplyWatch final : public QObject {
public:
    ReplyWatch(QNetworkReply* reply, TimeLimits limits);

    std::optional<TimeoutError::Limit> expired() const { return expired_; }

private:
    void arm(QTimer& timer, std::chrono::milliseconds limit, TimeoutError::Limit kind);
    void expire(TimeoutError::Limit kind);

    QNetworkReply* reply_;
    QTimer connectTimer_;
    QTimer totalTimer_;
    QTimer stallTimer_;
    std::optional<TimeoutError::Limit> expired_;
};

}  // namespace quillory::http
