/*
 * Carries method calls and stream subscriptions as queued events on the messenger. A call shares a
 * CallState between the awaiting coroutine and a PendingReply held by every MethodReply copy; the
 * first answer, from any thread, is posted back, fills the state and resumes the caller. A
 * subscription shares a StreamState between its Subscription, its EventSink and weakly held posted
 * deliveries, and its active flag decides which deliveries still run.
 */
#include "platform/engine/messenger.h"

#include <QPointer>

#include <atomic>
#include <coroutine>
#include <optional>

namespace quillory::engine {

namespace detail {

// What the awaiting caller sees; touched only on the messenger's thread.
struct CallState {
    std::optional<QVariant> result;
    std::optional<ChannelError> error;
    std::coroutine_handle<> waiter;
    bool done = false;

    // The waiter is cleared before resuming, so it is resumed at most once; with none waiting yet,
    // done lets a later co_await go straight on.
    void finish() {
        done = true;
        if (auto waiting = std::exchange(waiter, nullptr))
            waiting.resume();
    }
};

struct PendingReply {
    QPointer<Messenger> messenger;
    std::shared_ptr<CallState> call;
    std::atomic<bool> answered = false;

    void deliver(std::optional<QVariant> result, std::optional<ChannelError> error) {
        // Only the first answer counts: a later success or error, on any thread, returns here
        // without posting.
        if (answered.exchange(true))
            return;
        if (!messenger)
            return;
        QMetaObject::invokeMethod(
            messenger.data(),
            [messenger = messenger.data(), call = call, result = std::move(result),
             error = std::move(error)]() mutable {
                --messenger->callsAwaitingReply_;  // runs only while the messenger lives
                call->result = std::move(result);
                call->error = std::move(error);
                call->finish();
            },
            Qt::QueuedConnection);
    }

    // Runs when the last MethodReply copy goes, as when a handler returns without answering and
    // keeps no copy.
    ~PendingReply() {
        if (!answered)
            deliver(std::nullopt, ChannelError("no-reply", "The handler did not answer."));
    }
};

struct StreamState : std::enable_shared_from_this<StreamState> {
    QPointer<Messenger> messenger;
    StreamCallbacks callbacks;
    StreamCancel cancel;
    std::atomic<bool> active = true;

    // Posts one delivery; it is dropped if the subscription has ended by the time it runs.
    void post(std::function<void(StreamState&)> deliver, bool ends) {
        // Checked here to avoid posting, and again when the delivery runs, since the subscription
        // may end in between.
        if (!active || !messenger)
            return;
        QMetaObject::invokeMethod(
            messenger.data(),
            [self = weak_from_this(), deliver = std::move(deliver), ends] {
                auto state = self.lock();
                if (!state || !state->active)
                    return;
                // Cleared before delivering, so deliveries queued behind an endOfStream are
                // dropped although they were posted while the stream was still active.
                if (ends)
                    state->active = false;
                deliver(*state);
            },
            Qt::QueuedConnection);
    }
};

struct CallAwaiter {
    std::shared_ptr<CallState> call;
    bool await_ready() const noexcept { return call->done; }
    // Stored for CallState::finish(), which resumes it on the messenger's thread once the reply is
    // posted back.
    void await_suspend(std::coroutine_handle<> handle) noexcept { call->waiter = handle; }
    QVariant await_resume() {
        // An error reply reaches the awaiting coroutine as a thrown copy of the ChannelError.
        if (call->error)
            throw *call->error;
        return call->result.value_or(QVariant());
    }
};

}  // namespace detail

MethodReply::MethodReply(std::shared_ptr<detail::PendingReply> pending) : pending_(std::move(pending)) {}

void MethodReply::success(const QVariant& result) const {
    pending_->deliver(result, std::nullopt);
}

void MethodReply::error(const QString& code, const QString& message, const QVariant& details) const {
    pending_->deliver(std::nullopt, ChannelError(code, message, details));
}

void MethodReply::notImplemented() const {
    error("not-implemented", "This method is not implemented.");
}

EventSink::EventSink(std::shared_ptr<detail::StreamState> state) : state_(std::move(state)) {}

void EventSink::success(const QVariant& event) const {
    state_->post(
        [event](detail::StreamState& s) {
            if (s.callbacks.onEvent)
                s.callbacks.onEvent(event);
        },
        false);
}

void EventSink::error(const QString& code, const QString& message, const QVariant& details) const {
    state_->post(
        [error = ChannelError(code, message, details)](detail::StreamState& s) {
            if (s.callbacks.onError)
                s.callbacks.onError(error);
        },
        false);
}

void EventSink::endOfStream() const {
    state_->post(
        [](detail::StreamState& s) {
            if (s.callbacks.onDone)
                s.callbacks.onDone();
        },
        true);
}

bool EventSink::isActive() const {
    return state_->active;
}

Subscription::Subscription(std::shared_ptr<detail::StreamState> state) : state_(std::move(state)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    if (!state_)
        return;
    // Moving the state out leaves this handle empty, so a second cancel() returns at once and
    // isActive() reports false.
    auto state = std::move(state_);
    state->active = false;
    // Also after the stream ended by itself: the handler lets go of what it holds for this subscriber.
    if (auto stop = std::exchange(state->cancel, nullptr))
        stop();
}

bool Subscription::isActive() const {
    return state_ && state_->active;
}

Messenger::Messenger(QObject* parent) : QObject(parent) {}

Messenger::~Messenger() = default;

void Messenger::setMethodHandler(const QString& channel, MethodHandler handler) {
    // Handlers are looked up when the queued event runs, so calls already queued for a removed
    // channel get unknown-channel.
    if (handler) {
        methodHandlers_.insert(channel, std::move(handler));
    } else {
        methodHandlers_.remove(channel);
    }
}

void Messenger::setStreamHandler(const QString& channel, StreamHandler handler) {
    if (handler) {
        streamHandlers_.insert(channel, std::move(handler));
    } else {
        streamHandlers_.remove(channel);
    }
}

QCoro::Task<QVariant> Messenger::invoke(QString channel, QString method, QVariant arguments) {
    auto call = std::make_shared<detail::CallState>();
    auto pending = std::make_shared<detail::PendingReply>();
    pending->messenger = this;
    pending->call = call;
    // The matching decrement runs with the posted reply, just before the caller resumes.
    ++callsAwaitingReply_;
    // The handler runs from the event loop so that nothing answers inside the caller's stack.
    QMetaObject::invokeMethod(
        this,
        [this, channel, method, arguments, pending = std::move(pending)]() mutable {
            // If neither this reply nor a copy kept by the handler answers, the PendingReply's
            // destructor answers no-reply once they are all gone.
            MethodReply reply(std::move(pending));
            const auto handler = methodHandlers_.constFind(channel);
            if (handler == methodHandlers_.cend()) {
                reply.error("unknown-channel", QStringLiteral("No handler for channel %1.").arg(channel));
                return;
            }
            (*handler)(method, arguments, reply);
        },
        Qt::QueuedConnection);
    // A named awaiter: g++ 12 destroys non-trivial temporaries of a co_await expression twice.
    detail::CallAwaiter reply{std::move(call)};
    QVariant result = co_await reply;
    co_return result;
}

Subscription Messenger::subscribe(const QString& channel, const QVariant& arguments,
                                  StreamCallbacks callbacks) {
    auto state = std::make_shared<detail::StreamState>();
    state->messenger = this;
    state->callbacks = std::move(callbacks);
    QMetaObject::invokeMethod(
        this,
        [this, channel, arguments, weak = std::weak_ptr<detail::StreamState>(state)] {
            // A subscription cancelled or dropped before this event runs never reaches its
            // handler.
            auto state = weak.lock();
            if (!state || !state->active)
                return;
            EventSink sink(state);
            const auto handler = streamHandlers_.constFind(channel);
            if (handler == streamHandlers_.cend()) {
                // The error is posted as a plain event, not an end, so the subscription stays
                // active with no cancel to run.
                sink.error("unknown-channel", QStringLiteral("No handler for channel %1.").arg(channel));
                return;
            }
            state->cancel = (*handler)(arguments, sink);
        },
        Qt::QueuedConnection);
    return Subscription(std::move(state));
}

}  // namespace quillory::engine
