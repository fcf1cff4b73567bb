/*
 * Tests withTimeout around QCoro tasks in three cases. A task that finishes within the limit
 * yields its value. One that runs past the limit fails with TimeoutError carrying the given
 * message. An error the task throws itself reaches the caller as that same exception type.
 */
#include "app/core/utils/with_timeout.h"

#include "tests/support/wait.h"

#include <QCoroTimer>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using namespace std::chrono_literals;

QCoro::Task<int> valueAfter(std::chrono::milliseconds delay, int value, bool* finished) {
    co_await QCoro::sleepFor(delay);
    *finished = true;
    co_return value;
}

QCoro::Task<> failAfter(std::chrono::milliseconds delay) {
    co_await QCoro::sleepFor(delay);
    throw std::runtime_error("boom");
}

TEST(WithTimeoutTest, GivesTheResultWhenTheTaskFinishesInTime) {
    bool finished = false;
    EXPECT_EQ(test::await(withTimeout(valueAfter(5ms, 7, &finished), 2s, QStringLiteral("late"))), 7);
}

TEST(WithTimeoutTest, FailsWithTimeoutAndLetsTheTaskRunOn) {
    bool finished = false;
    try {
        test::await(withTimeout(valueAfter(200ms, 7, &finished), 20ms, QStringLiteral("late")));
        FAIL() << "no time-out";
    } catch (const TimeoutError& error) {
        EXPECT_EQ(error.userMessage(), QStringLiteral("late"));
    }
    // The time-out does not stop the inner task: finished is still false right after the 20ms
    // failure, and it turns true once the 200ms sleep ends, which waitUntil polls for.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(test::waitUntil([&] { return finished; }));
}

TEST(WithTimeoutTest, PassesTheTasksOwnErrorOn) {
    EXPECT_THROW(test::await(withTimeout(failAfter(1ms), 2s, QStringLiteral("late"))), std::runtime_error);
    try {
        test::await(withTimeout(failAfter(1ms), 2s, QStringLiteral("late")));
    } catch (const TimeoutError&) {
        FAIL() << "a failure is not a time-out";
    } catch (const std::runtime_error&) {
    }
}

}  // namespace
}  // namespace quillory
