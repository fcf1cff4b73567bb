/*
 * These tests cover Messenger's in-process method calls and event streams. Handlers are registered
 * by channel name; invoke gives an awaitable reply, and subscribe gives a subscription fed through
 * callbacks. Replies and events are posted to the event loop rather than delivered inline, so the
 * tests wait with await, waitUntil or drainEvents. Cancelling a stream runs the handler's cancel
 * function exactly once, whether the stream is still running or has already ended.
 */
#include "platform/engine/messenger.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory::engine {
namespace {

using test::await;
using test::waitUntil;

// Sets the flag only after the reply resumes the coroutine. The test can then tell whether the
// reply came back synchronously, inside the caller's stack.
QCoro::Task<> callAndMark(Messenger& messenger, bool* finished) {
    auto call = messenger.invoke("echo", "now", 1);
    co_await call;
    *finished = true;
}

class MessengerTest : public ::testing::Test {
protected:
    // A fresh Messenger per test, so no handler registered in one test is seen by another.
    Messenger messenger;
};

TEST_F(MessengerTest, MethodCallRoundTripsResultAndErrors) {
    messenger.setMethodHandler("math",
                               [](const QString& method, const QVariant& args, const MethodReply& reply) {
                                   if (method == "double") {
                                       // An argument of 21 comes back as 42 through reply.success.
                                       reply.success(args.toInt() * 2);
                                   } else if (method == "fail") {
                                       reply.error("bad-input", "안 돼요", QVariantMap{{"why", 1}});
                                   } else {
                                       // Any other method name makes the caller's ChannelError
                                       // carry "not-implemented".
                                       reply.notImplemented();
                                   }
                               });

    EXPECT_EQ(await(messenger.invoke("math", "double", 21)).toInt(), 42);

    try {
        await(messenger.invoke("math", "fail"));
        FAIL() << "expected an error reply";
    } catch (const ChannelError& error) {
        EXPECT_EQ(error.code(), "bad-input");
        EXPECT_EQ(error.message(), QString::fromUtf8("안 돼요"));
        EXPECT_EQ(error.details().toMap().value("why").toInt(), 1);
    }

    // Returns the code of the ChannelError the call throws, or "no error" if the call succeeds.
    const auto codeOf = [&](QString channel, QString method) {
        try {
            await(messenger.invoke(channel, method));
        } catch (const ChannelError& error) {
            return error.code();
        }
        return QString("no error");
    };
    EXPECT_EQ(codeOf("math", "unknown"), "not-implemented");
    // A channel with no handler registered fails with "unknown-channel" rather than hanging.
    EXPECT_EQ(codeOf("nowhere", "x"), "unknown-channel");
}

TEST_F(MessengerTest, HandlerThatNeverAnswersRepliesNoReply) {
    // The handler drops its reply without answering; the call must still end with a ChannelError
    // instead of waiting forever.
    messenger.setMethodHandler("mute", [](const QString&, const QVariant&, const MethodReply&) {});
    EXPECT_THROW(await(messenger.invoke("mute", "x")), ChannelError);
}

TEST_F(MessengerTest, ReplyNeverArrivesInsideTheCallersStack) {
    messenger.setMethodHandler(
        "echo", [](const QString&, const QVariant& args, const MethodReply& reply) { reply.success(args); });
    bool finished = false;
    auto task = callAndMark(messenger, &finished);
    // The echo handler answers at once, yet the task has not finished here, so the reply resumes
    // it later from the event loop.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(waitUntil([&] { return finished; }));
}

TEST_F(MessengerTest, EventStreamDeliversInOrderAndStopsAfterCancel) {
    std::optional<EventSink> sink;
    int cancelled = 0;
    // Keeps the sink so the test can push events after subscribing; the returned cancel function
    // counts how often it is called.
    messenger.setStreamHandler("ticks", [&](const QVariant& args, const EventSink& s) -> StreamCancel {
        EXPECT_EQ(args.toString(), "start");
        sink = s;
        return [&] { ++cancelled; };
    });

    QList<int> events;
    QStringList errors;
    auto subscription = messenger.subscribe("ticks", "start",
                                            {.onEvent = [&](const QVariant& v) { events << v.toInt(); },
                                             .onError = [&](const ChannelError& e) { errors << e.code(); }});
    ASSERT_TRUE(waitUntil([&] { return sink.has_value(); }));

    sink->success(1);
    // An error between events does not end the stream: 1, 2 and 3 still arrive, and one error is
    // recorded.
    sink->error("oops", "x");
    sink->success(2);
    sink->success(3);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events, (QList<int>{1, 2, 3}));
    EXPECT_EQ(errors, QStringList{"oops"});

    // Event 4 is already posted when cancel runs, and it must be dropped, leaving three events.
    sink->success(4);  // posted, but cancelled before it is delivered
    subscription.cancel();
    // A second cancel must not reach the handler again; cancelled stays 1.
    subscription.cancel();
    test::drainEvents();
    EXPECT_EQ(events.size(), 3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(sink->isActive());
}

TEST_F(MessengerTest, AStreamThatEndedStillHearsTheCancel) {
    std::optional<EventSink> sink;
    int cancelled = 0;
    messenger.setStreamHandler("once", [&](const QVariant&, const EventSink& s) -> StreamCancel {
        sink = s;
        return [&] { ++cancelled; };
    });
    bool done = false;
    // Only onDone is set; callbacks left out of the designated initializer are unused here.
    auto subscription = messenger.subscribe("once", {}, {.onDone = [&] { done = true; }});
    ASSERT_TRUE(waitUntil([&] { return sink.has_value(); }));

    sink->endOfStream();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // After endOfStream the subscription is inactive, yet the first cancel below still reaches the
    // handler, and only once.
    EXPECT_FALSE(subscription.isActive());
    subscription.cancel();
    subscription.cancel();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(MessengerTest, SubscribingToAnUnknownChannelGivesAnError) {
    QString code;
    auto subscription =
        messenger.subscribe("nowhere", {}, {.onError = [&](const ChannelError& e) { code = e.code(); }});
    EXPECT_TRUE(waitUntil([&] { return !code.isEmpty(); }));
    EXPECT_EQ(code, "unknown-channel");
}

TEST_F(MessengerTest, CancelBeforeListenNeverStartsTheStream) {
    bool listened = false;
    messenger.setStreamHandler("s", [&](const QVariant&, const EventSink&) -> StreamCancel {
        listened = true;
        return {};
    });
    { auto subscription = messenger.subscribe("s", {}, {}); }
    test::drainEvents();
    EXPECT_FALSE(listened);
}

}  // namespace
}  // namespace quillory::engine
