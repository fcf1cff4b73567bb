/*
 * Tests the asynchronous side of the state library: AsyncValue with its loading, data and error
 * kinds, stream providers fed by test StreamControllers, and future providers fed by coroutine
 * tasks. Values are read through a ProviderContainer, and listen or listenForChanges keeps a
 * provider subscribed. Setting a watched StateProvider through its notifier rebuilds whatever
 * depends on it. Loading and error values carry the last data forward, and describe() prints both
 * parts so whole sequences can be compared as text.
 */
#include "platform/state/state.h"

#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace quillory::state {
namespace {

using test::StreamController;

std::exception_ptr failure(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// Prints the kind, then the carried value or "-"; for example, an error over an earlier 10 prints
// "error 10".
QString describe(const AsyncValue<int>& value) {
    const QString shown = value.value() ? QString::number(*value.value()) : QString("-");
    switch (value.kind()) {
        case AsyncValue<int>::Kind::loading:
            return "loading " + shown;
        case AsyncValue<int>::Kind::data:
            return "data " + shown;
        case AsyncValue<int>::Kind::error:
            return "error " + shown;
    }
    return {};
}

TEST(AsyncValueTest, LoadingAndErrorKeepThePreviousValue) {
    const auto loaded = AsyncValue<int>::data(3);
    // withPrevious carries the earlier value into loading or error, so reloading holds 3 and is
    // refreshing, while a bare loading() holds nothing and is not.
    const auto reloading = AsyncValue<int>::loading().withPrevious(loaded);
    const auto failed = AsyncValue<int>::error(failure("offline")).withPrevious(reloading);

    EXPECT_TRUE(reloading.isRefreshing());
    EXPECT_EQ(reloading.value(), 3);
    EXPECT_TRUE(failed.hasError());
    EXPECT_EQ(failed.requireValue(), 3);
    // whenData maps the carried 3 to 6 but keeps the error kind.
    EXPECT_EQ(failed.whenData([](int v) { return v * 2; }).value(), 6);
    EXPECT_TRUE(failed.whenData([](int v) { return v * 2; }).hasError());

    EXPECT_FALSE(AsyncValue<int>::loading().isRefreshing());
    // requireValue throws logic_error when no value exists, and rethrows the stored exception for
    // an error that has no value.
    EXPECT_THROW(AsyncValue<int>::loading().requireValue(), std::logic_error);
    EXPECT_THROW(AsyncValue<int>::error(failure("offline")).requireValue(), std::runtime_error);
    EXPECT_EQ(AsyncValue<int>::error(failure("x")).valueOr(-1), -1);
}

// A user id (0: signed out) and a live query per user, as the data providers use them.
class StreamProviderTest : public ::testing::Test {
protected:
    QStringList journal;
    // Both controllers write into one shared journal, so the order of "listen" and "cancel" across
    // users can be checked.
    StreamController<int> firstUserData{"1", &journal};
    StreamController<int> secondUserData{"2", &journal};

    StateProvider<int> user{[](Ref&) { return 1; }};
    // Which stream is used depends on the watched user, so setting user to 2 rebuilds the provider
    // onto the second controller.
    StreamProvider<int> userData{
        [this](Ref& ref) { return ref.watch(user) == 1 ? firstUserData.stream() : secondUserData.stream(); }};
};

TEST_F(StreamProviderTest, AnInputChangeCancelsTheOldSubscriptionBeforeOpeningTheNew) {
    ProviderContainer container;
    QStringList heard;
    auto subscription =
        container.listen(userData, [&](const std::optional<AsyncValue<int>>&, const AsyncValue<int>& next) {
            heard.append(describe(next));
        });
    firstUserData.add(10);

    container.read(user.notifier).setState(2);
    // Because the old subscription is cancelled first, 11 is never heard, and the switch itself is
    // heard as "loading 10", keeping the old value.
    firstUserData.add(11);  // from the old query: must not arrive
    secondUserData.add(20);

    EXPECT_EQ(journal, QStringList({"listen 1", "cancel 1", "listen 2"}));
    EXPECT_EQ(firstUserData.listenerCount(), 0);
    EXPECT_EQ(heard, QStringList({"data 10", "loading 10", "data 20"}));
}

TEST_F(StreamProviderTest, ErrorsAndReloadsKeepThePreviousValue) {
    ProviderContainer container;
    auto subscription = container.listenForChanges(userData, [] {});
    EXPECT_EQ(describe(container.read(userData)), "loading -");

    // An error before any data shows no value ("error -"); after data 10, both errors and the
    // loading after the switch keep 10.
    firstUserData.addError(failure("before any value"));
    EXPECT_EQ(describe(container.read(userData)), "error -");
    firstUserData.add(10);
    firstUserData.addError(failure("permission-denied"));
    EXPECT_EQ(describe(container.read(userData)), "error 10");
    container.read(user.notifier).setState(2);
    EXPECT_EQ(describe(container.read(userData)), "loading 10");
    secondUserData.addError(failure("offline"));
    EXPECT_EQ(describe(container.read(userData)), "error 10");
    secondUserData.add(20);
    EXPECT_EQ(describe(container.read(userData)), "data 20");
}

TEST(StreamProviderRulesTest, SignedInMeansTheValueOrThePreviousValueIsAUser) {
    QStringList journal;
    StreamController<std::optional<QString>> authChanges("auth", &journal);
    StreamProvider<std::optional<QString>> authState([&](Ref&) { return authChanges.stream(); });
    Provider<bool> signedIn([&](Ref& ref) {
        const auto state = ref.watch(authState);
        // The user counts as signed in while the value, or after an error the previous value,
        // holds a user id; a null value signs out.
        return state.value() && state.value()->has_value();
    });
    ProviderContainer container;
    EXPECT_FALSE(container.read(signedIn));

    authChanges.add(QString("uid-1"));
    EXPECT_TRUE(container.read(signedIn));
    authChanges.addError(failure("network-request-failed"));
    EXPECT_TRUE(container.read(signedIn));
    authChanges.add(std::nullopt);
    EXPECT_FALSE(container.read(signedIn));
}

TEST(StreamProviderRulesTest, AFailingBuildIsAnErrorValue) {
    StateProvider<bool> broken([](Ref&) { return false; });
    StreamController<int> source;
    StreamProvider<int> value([&](Ref& ref) {
        if (ref.watch(broken))
            throw std::runtime_error("로그인된 사용자가 없습니다");
        return source.stream();
    });
    ProviderContainer container;
    auto subscription = container.listenForChanges(value, [] {});
    source.add(5);

    // A build that throws becomes an error that keeps 5, and the stream it replaced loses its
    // listener.
    container.read(broken.notifier).setState(true);

    EXPECT_EQ(describe(container.read(value)), "error 5");
    EXPECT_EQ(source.listenerCount(), 0);
}

TEST(StreamProviderRulesTest, AStreamOfOneValueArrivesOnTheNextTurn) {
    // streamOf gives its single value on a later turn, so the first read is still loading.
    StreamProvider<int> single([](Ref&) { return streamOf(4); });
    ProviderContainer container;
    auto subscription = container.listenForChanges(single, [] {});
    EXPECT_TRUE(container.read(single).isLoading());
    ASSERT_TRUE(test::waitUntil([&] { return container.read(single).hasValue(); }));
    EXPECT_EQ(describe(container.read(single)), "data 4");
}

TEST(StreamProviderRulesTest, AStreamAnsweringWhileListenedToGivesDataAtOnce) {
    StreamProvider<int> cached([](Ref&) {
        return Stream<int>([](StreamObserver<int> observer) {
            // A value delivered inside listen() is taken at once, so even a plain read returns
            // data 8.
            observer.onData(8);  // a cache answering inside listen()
            return StreamSubscription();
        });
    });
    ProviderContainer container;
    EXPECT_EQ(describe(container.read(cached)), "data 8");
}

// Answers after `delayMs`, or fails when `value` is negative; counts itself in `answered` first.
QCoro::Task<int> answerLater(int value, int delayMs, int* answered) {
    auto pause = QCoro::sleepFor(std::chrono::milliseconds(delayMs));
    co_await pause;
    ++*answered;
    if (value < 0)
        throw std::runtime_error("bad request");
    co_return value;
}

TEST(FutureProviderTest, ARebuildIgnoresTheEarlierResultAndKeepsTheValueWhileLoading) {
    StateProvider<int> request([](Ref&) { return 1; });
    int answered = 0;
    FutureProvider<int> answer([&](Ref& ref) {
        const int asked = ref.watch(request);
        // Asking for 1 answers 100 after 60 ms and asking for 2 answers 200 after 10 ms, so the
        // stale answer arrives last.
        return answerLater(asked * 100, asked == 1 ? 60 : 10, &answered);  // the first answer comes last
    });
    ProviderContainer container;
    QStringList heard;
    auto subscription =
        container.listen(answer, [&](const std::optional<AsyncValue<int>>&, const AsyncValue<int>& next) {
            heard.append(describe(next));
        });
    EXPECT_EQ(describe(container.read(answer)), "loading -");

    container.read(request.notifier).setState(2);
    ASSERT_TRUE(test::waitUntil([&] { return answered == 2; }));  // the first answer came back too
    test::drainEvents();
    // Only "data 200" is heard; the 100 that came back afterwards belongs to an older build and is
    // dropped.
    EXPECT_EQ(heard, QStringList({"data 200"}));

    container.read(request.notifier).setState(-1);
    // Asking for -1 makes answerLater throw, and 200 is kept both while loading and in the final
    // error.
    EXPECT_EQ(describe(container.read(answer)), "loading 200");
    ASSERT_TRUE(test::waitUntil([&] { return container.read(answer).hasError(); }));
    EXPECT_EQ(describe(container.read(answer)), "error 200");
}

// Waits, then reads through its Ref; says what happened in `outcome`.
QCoro::Task<int> readLater(Ref& ref, const StateProvider<int>* input, QString* outcome) {
    auto pause = QCoro::sleepFor(std::chrono::milliseconds(20));
    co_await pause;
    try {
        // Once the provider's container is gone, ref.read throws logic_error, which is recorded as
        // "detached".
        const int value = ref.read(*input);
        *outcome = "read";
        co_return value;
    } catch (const std::logic_error&) {
        *outcome = "detached";
    }
    co_return -1;
}

TEST(FutureProviderTest, ATaskOutlivingItsProviderFindsItsRefDetached) {
    StateProvider<int> input([](Ref&) { return 7; });
    QString outcome;
    FutureProvider<int> slow([&](Ref& ref) { return readLater(ref, &input, &outcome); });
    {
        ProviderContainer container;
        EXPECT_TRUE(container.read(slow).isLoading());
    }
    ASSERT_TRUE(test::waitUntil([&] { return !outcome.isEmpty(); }));
    EXPECT_EQ(outcome, "detached");
}

}  // namespace
}  // namespace quillory::state
