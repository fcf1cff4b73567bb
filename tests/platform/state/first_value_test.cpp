/*
 * Tests firstValue, which turns a stream or a provider into a task that resolves with the first
 * value or throws the first error. settleInto awaits such a task and writes the outcome into an
 * Outcome as text, so tests can poll for it without blocking. For streams, the answer arrives on a
 * later turn and the listener is then cancelled. For providers, firstValue waits past stale values
 * and keeps an auto-disposing provider alive until it answers.
 */
#include "platform/state/first_value.h"

#include "platform/state/state.h"
#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>

namespace quillory::state {
namespace {

using test::StreamController;

// What an awaited first value came to: "value <n>", "error <message>", or empty while waiting.
struct Outcome {
    QString text;
    bool known() const { return !text.isEmpty(); }
};

// The caller drops this task, and the listener count seen right after the call shows firstValue
// starts listening at once; outcome must stay alive until its text is set.
QCoro::Task<> settleInto(QCoro::Task<int> first, Outcome* outcome) {
    try {
        const int value = co_await first;
        outcome->text = "value " + QString::number(value);
    } catch (const std::exception& error) {
        outcome->text = QString("error ") + error.what();
    }
}

std::exception_ptr failure(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(FirstValueOfStreamTest, GivesTheFirstValueOnALaterTurnAndStopsListening) {
    StreamController<int> source;
    Outcome outcome;
    settleInto(firstValue(source.stream()), &outcome);
    EXPECT_EQ(source.listenerCount(), 1);

    source.add(7);
    source.add(8);
    // 7 arrives only after the delivery returns, and the later 8 is ignored.
    EXPECT_FALSE(outcome.known());  // not inside the stream's delivery
    ASSERT_TRUE(test::waitUntil([&] { return outcome.known(); }));
    EXPECT_EQ(outcome.text, "value 7");
    EXPECT_EQ(source.listenerCount(), 0);
}

TEST(FirstValueOfStreamTest, ThrowsTheFirstErrorOrTheEndOfAnEmptyStream) {
    StreamController<int> failing;
    Outcome failed;
    settleInto(firstValue(failing.stream()), &failed);
    // The error comes first and wins; the 3 after it is ignored.
    failing.addError(failure("permission-denied"));
    failing.add(3);

    Outcome ended;
    // A stream that ends before any value gives an error saying so.
    settleInto(firstValue(Stream<int>([](StreamObserver<int> observer) {
                   observer.onDone();
                   return StreamSubscription();
               })),
               &ended);

    Outcome cached;
    settleInto(firstValue(streamOf(5)), &cached);

    ASSERT_TRUE(test::waitUntil([&] { return failed.known() && ended.known() && cached.known(); }));
    EXPECT_EQ(failed.text, "error permission-denied");
    EXPECT_EQ(ended.text, "error the stream ended before its first value");
    EXPECT_EQ(cached.text, "value 5");
    EXPECT_EQ(failing.listenerCount(), 0);
}

// A month choice and a live record per month, the record provider disposed when unused.
class FirstValueOfProviderTest : public ::testing::Test {
protected:
    StreamController<int> march{"3"};
    StreamController<int> april{"4"};
    StateProvider<int> month{[](Ref&) { return 3; }};
    StreamProvider<int> record = StreamProvider<int>::autoDispose(
        [this](Ref& ref) { return ref.watch(month) == 3 ? march.stream() : april.stream(); });
    ProviderContainer container;
};

TEST_F(FirstValueOfProviderTest, WaitsPastAStaleValueForTheCurrentInputsValue) {
    auto watching = container.listenForChanges(record, [] {});
    march.add(30);
    container.read(month.notifier).setState(4);
    // After the month change the record still holds March's 30, marked stale, so firstValue must
    // not answer with it.
    ASSERT_TRUE(container.read(record).isStale());

    Outcome outcome;
    settleInto(firstValue(container, record), &outcome);
    test::drainEvents();
    EXPECT_FALSE(outcome.known());
    april.add(40);
    ASSERT_TRUE(test::waitUntil([&] { return outcome.known(); }));
    EXPECT_EQ(outcome.text, "value 40");
}

TEST_F(FirstValueOfProviderTest, KeepsAnUnwatchedProviderAliveUntilItAnswers) {
    Outcome outcome;
    settleInto(firstValue(container, record), &outcome);
    test::drainEvents();
    // firstValue alone keeps the autoDispose record listening to March, although nothing else
    // watches it.
    ASSERT_EQ(march.listenerCount(), 1);

    march.addError(failure("offline"));
    ASSERT_TRUE(test::waitUntil([&] { return outcome.known(); }));
    EXPECT_EQ(outcome.text, "error offline");
    test::drainEvents();
    // Once the answer is given, the hold is released and the unused record is disposed.
    EXPECT_FALSE(container.exists(record));  // let go once answered
}

TEST_F(FirstValueOfProviderTest, AnsweredAtOnceWhenTheCurrentValueIsThere) {
    auto watching = container.listenForChanges(record, [] {});
    march.add(31);
    Outcome outcome;
    settleInto(firstValue(container, record), &outcome);
    ASSERT_TRUE(test::waitUntil([&] { return outcome.known(); }));
    // When current data is already there, the answer is that value, 31.
    EXPECT_EQ(outcome.text, "value 31");
}

}  // namespace
}  // namespace quillory::state
