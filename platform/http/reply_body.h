#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>

#include <optional>

namespace quillory::http {

// Takes a reply's body as it arrives, so that no more than `maxBytes` of it is ever held: a body received
// past the limit aborts the reply at once, keeping its first `maxBytes` bytes (enough for an error report),
// and a 2xx body announced past it is refused before any of it comes. Without a limit it keeps the whole
// body.
class ReplyBody final : public QObject {
public:
    enum class Statuses {
        Any,         // every body
        ErrorsOnly,  // only the body of a non-2xx status (a download's file takes the others)
    };

    ReplyBody(QNetworkReply* reply, std::optional<qint64> maxBytes, Statuses statuses = Statuses::Any);

    // Takes what is left in the reply; call once the reply has finished.
    QByteArray take();
    // Whether the body went past the limit, so the reply was aborted and the body is cut.
    bool tooLarge() const { return tooLarge_; }
    const std::optional<qint64>& maxBytes() const { return maxBytes_; }

private:
    bool wanted() const;
    void collect();
    void refuse();

    QNetworkReply* reply_;
    std::optional<qint64> maxBytes_;
    Statuses statuses_;
    QByteArray body_;
    bool tooLarge_ = false;
};

}  // namespace quillory::http
