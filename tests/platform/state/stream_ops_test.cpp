/*
 * Checks the stream helpers: combineLatest through a fallback switch that takes the first stream's
 * cells unless they are empty, and the single-value and single-error streams that deliver on the
 * next event-loop turn. Two controllers log listen and cancel into a shared journal so a test can
 * check subscription order. The fixture's listen collects delivered values and error messages.
 */
#include "platform/state/stream_ops.h"

#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace quillory::state {
namespace {

using Cells = QList<int>;
using test::StreamController;

// The "own cells, else legacy cells" switch the timetable builds on combineLatest.
Stream<Cells> ownElseLegacy(Stream<Cells> own, Stream<Cells> legacy) {
    // Delivers nothing until own has answered; then own's cells when non-empty, else legacy's
    // latest, or an empty list if legacy has not answered. Errors from legacy are dropped.
    return combineLatest(
        own, legacy,
        [](const std::optional<Cells>& ownCells,
           const std::optional<Cells>& legacyCells) -> std::optional<Cells> {
            if (!ownCells)
                return std::nullopt;
            if (!ownCells->isEmpty())
                return ownCells;
            return legacyCells.value_or(Cells());
        },
        SecondErrors::ignore);
}

class CombineLatestTest : public ::testing::Test {
protected:
    QStringList journal;
    StreamController<Cells> own{"own", &journal};
    StreamController<Cells> legacy{"legacy", &journal};
    QList<Cells> received;
    QStringList errors;

    // Listens with value and error callbacks and no done callback; errors are rethrown only to
    // read their message.
    StreamSubscription listen() {
        return ownElseLegacy(own.stream(), legacy.stream())
            .listen({[this](const Cells& cells) { received.append(cells); },
                     [this](std::exception_ptr error) {
                         try {
                             std::rethrow_exception(error);
                         } catch (const std::exception& e) {
                             errors.append(e.what());
                         }
                     },
                     {}});
    }
};

TEST_F(CombineLatestTest, FollowsTheFirstStreamAndFallsBackWhileItIsEmpty) {
    auto subscription = listen();
    // own has no value yet, so the combiner returns nullopt and nothing is delivered.
    legacy.add({1, 2});
    EXPECT_TRUE(received.isEmpty()) << "nothing before the first stream answers";

    own.add({});
    legacy.add({1, 2, 3});
    own.add({7});
    legacy.add({4});

    // own {} falls back to legacy {1,2}; legacy {1,2,3} passes through; own {7} wins; legacy {4}
    // is ignored yet own's {7} is delivered again, so equal values are not dropped.
    EXPECT_EQ(received, QList<Cells>({{1, 2}, {1, 2, 3}, {7}, {7}}));
}

TEST_F(CombineLatestTest, PassesOnlyTheFirstStreamsErrorsAndCancelsBothInOrder) {
    auto subscription = listen();
    legacy.addError(std::make_exception_ptr(std::runtime_error("legacy failed")));
    own.addError(std::make_exception_ptr(std::runtime_error("permission-denied")));
    // Only own's error is delivered; legacy's is ignored.
    EXPECT_EQ(errors, QStringList({"permission-denied"}));

    subscription.cancel();
    own.add({1});
    EXPECT_TRUE(received.isEmpty());
    // Both streams are listened to in argument order and cancelled in the same order; after
    // cancel, own's value reaches no one.
    EXPECT_EQ(journal, QStringList({"listen own", "listen legacy", "cancel own", "cancel legacy"}));
}

TEST(StreamOfTest, DeliversOnTheNextTurnUnlessCancelledFirst) {
    QList<int> received;
    auto kept = streamOf(3).listen({[&](const int& value) { received.append(value); }, {}, {}});
    auto cancelled = streamOf(4).listen({[&](const int& value) { received.append(value); }, {}, {}});
    // Cancelling before the next turn means 4 is never delivered.
    cancelled.cancel();
    EXPECT_TRUE(received.isEmpty());
    test::drainEvents();
    EXPECT_EQ(received, QList<int>({3}));
}

TEST(StreamOfTest, AFailedStreamFailsOnTheNextTurn) {
    QStringList errors;
    auto subscription = streamError<int>(std::make_exception_ptr(std::runtime_error("not-found")))
                            .listen({{},
                                     [&](std::exception_ptr error) {
                                         try {
                                             std::rethrow_exception(error);
                                         } catch (const std::exception& e) {
                                             errors.append(e.what());
                                         }
                                     },
                                     {}});
    // Nothing arrives synchronously: the error comes only once events are drained.
    EXPECT_TRUE(errors.isEmpty());
    test::drainEvents();
    EXPECT_EQ(errors, QStringList({"not-found"}));
}

}  // namespace
}  // namespace quillory::state
