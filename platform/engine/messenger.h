#pragma once

#include "platform/engine/channel_error.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace quillory::engine {

namespace detail {
struct PendingReply;
struct StreamState;
}  // namespace detail

// Handed to a method handler; answer exactly once. A reply dropped unanswered answers "no-reply",
// so a caller never waits forever. Any thread may answer; the caller gets it on the messenger's thread.
class MethodReply {
public:
    explicit MethodReply(std::shared_ptr<detail::PendingReply> pending);
    void success(const QVariant& result = {}) const;
    void error(const QString& code, const QString& message, const QVariant& details = {}) const;
    void notImplemented() const;

private:
    std::shared_ptr<detail::PendingReply> pending_;
};

// Handed to a stream handler for one subscription; events reach the subscriber in order.
class EventSink {
public:
    explicit EventSink(std::shared_ptr<detail::StreamState> state);
    void success(const QVariant& event) const;
    void error(const QString& code, const QString& message, const QVariant& details = {}) const;
    void endOfStream() const;
    bool isActive() const;

private:
    std::shared_ptr<detail::StreamState> state_;
};

using MethodHandler =
    std::function<void(const QString& method, const QVariant& arguments, const MethodReply& reply)>;
// Starts one subscription and returns what stops it.
using StreamCancel = std::function<void()>;
using StreamHandler = std::function<StreamCancel(const QVariant& arguments, const EventSink& sink)>;

struct StreamCallbacks {
    std::function<void(const QVariant&)> onEvent;
    std::function<void(const ChannelError&)> onError;
    std::function<void()> onDone;
};

// Ends its subscription when cancelled or destroyed, and then runs the handler's cancel (once, even when the
// stream had already ended); cancelling twice is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::StreamState> state);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();
    bool isActive() const;

private:
    std::shared_ptr<detail::StreamState> state_;
};

// Named method and event channels between the application code and the native plug-ins.
// Messages carry plain values. Handlers run and replies and events arrive as posted events on the
// messenger's thread, never inside the caller's own stack.
class Messenger : public QObject {
    Q_OBJECT
public:
    explicit Messenger(QObject* parent = nullptr);
    ~Messenger() override;

    // An empty handler removes the channel.
    void setMethodHandler(const QString& channel, MethodHandler handler);
    void setStreamHandler(const QString& channel, StreamHandler handler);

    QCoro::Task<QVariant> invoke(QString channel, QString method, QVariant arguments = {});
    // Calls whose reply has not reached the caller yet (a test waits for a late reply before it closes).
    int callsAwaitingReply() const { return callsAwaitingReply_; }
    Subscription subscribe(const QString& channel, const QVariant& arguments, StreamCallbacks callbacks);

private:
    friend struct detail::PendingReply;

    QHash<QString, MethodHandler> methodHandlers_;
    QHash<QString, StreamHandler> streamHandlers_;
    int callsAwaitingReply_ = 0;
};

}  // namespace quillory::engine
