/*
 * Checks when a container disposes providers. An auto-dispose provider outlives its last listener
 * until the current event-loop turn is drained. Disposal cascades to auto-dispose inputs but not
 * to kept-alive ones, a bare read does not keep a provider alive, a family member no longer
 * watched goes, and destroying the container ends everything. The fixture's provider registers a
 * dispose callback and returns the stream of a controller that logs into the shared events list,
 * so each test compares that list with the expected order of listen, cancel and dispose.
 */
#include "platform/state/state.h"

#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace quillory::state {
namespace {

using test::drainEvents;
using test::StreamController;

class LifetimeTest : public ::testing::Test {
protected:
    // Shared journal: the controller below and the dispose callback both append here, so the
    // list's order is the order of stream listen, cancel and disposal.
    QStringList events;
    StreamController<int> source{"query", &events};
    // Auto-dispose, so it stays only while something keeps it; each build subscribes to the
    // controller's stream.
    StreamProvider<int> live = StreamProvider<int>::autoDispose([this](Ref& ref) {
        ref.onDispose([this] { events.append("disposed"); });
        return source.stream();
    });
};

TEST_F(LifetimeTest, AnAutoDisposeProviderGoesAfterTheTurnInWhichItsLastListenerLeft) {
    ProviderContainer container;
    auto first = container.listenForChanges(live, [] {});
    // Closing the only listener does not dispose at once; disposal waits until the turn's events
    // are drained.
    first.close();
    EXPECT_TRUE(container.exists(live)) << "disposed within the turn";

    auto second = container.listenForChanges(live, [] {});  // a listener arriving in the same turn keeps it
    drainEvents();
    EXPECT_TRUE(container.exists(live));
    // A single listen entry: the second listener reused the living provider instead of rebuilding
    // it.
    EXPECT_EQ(events, QStringList({"listen query"}));

    second.close();
    drainEvents();
    EXPECT_FALSE(container.exists(live));
    // The stream is cancelled before the dispose callback runs.
    EXPECT_EQ(events, QStringList({"listen query", "cancel query", "disposed"}));
}

TEST_F(LifetimeTest, DisposalReachesAutoDisposeInputsButNotKeptAliveOnes) {
    StateProvider<int> keptAlive([](Ref&) { return 1; });
    Provider<int> summary = Provider<int>::autoDispose(
        [this, &keptAlive](Ref& ref) { return ref.watch(live).valueOr(0) + ref.watch(keptAlive); });
    ProviderContainer container;
    auto subscription = container.listenForChanges(summary, [] {});
    source.add(41);
    EXPECT_EQ(container.read(summary), 42);

    subscription.close();
    drainEvents();

    // Closing the summary's only listener cascades to the auto-dispose stream provider it watched,
    // whose stream subscription is cancelled, while the plain state provider stays.
    EXPECT_FALSE(container.exists(summary));
    EXPECT_FALSE(container.exists(live));
    EXPECT_TRUE(container.exists(keptAlive));
    EXPECT_EQ(source.listenerCount(), 0);
}

TEST_F(LifetimeTest, AReadAloneDoesNotKeepAnAutoDisposeProvider) {
    ProviderContainer container;
    // A read builds the provider, which is loading until the stream answers, but adds no listener,
    // so the next drained turn removes it.
    EXPECT_TRUE(container.read(live).isLoading());
    EXPECT_TRUE(container.exists(live));
    drainEvents();
    EXPECT_FALSE(container.exists(live));
}

TEST_F(LifetimeTest, AMemberNoLongerWatchedIsDisposed) {
    StateProvider<QString> month([](Ref&) { return QString("2026-03"); });
    auto monthData = ProviderFamily<QString, QString>::autoDispose([this](Ref& ref, const QString& key) {
        ref.onDispose([this, key] { events.append("disposed " + key); });
        return "data of " + key;
    });
    // Watches whichever family member matches the selected month, so a month change moves the
    // watch to another member.
    Provider<QString> shown([&](Ref& ref) { return ref.watch(monthData(ref.watch(month))); });
    ProviderContainer container;
    auto subscription = container.listenForChanges(shown, [] {});

    // Moving to the next month leaves the old member with no watcher; it is disposed on the next
    // drained turn and the new member stays.
    container.read(month.notifier).setState("2026-04");
    EXPECT_EQ(container.read(shown), "data of 2026-04");
    drainEvents();

    EXPECT_FALSE(container.exists(monthData("2026-03")));
    EXPECT_TRUE(container.exists(monthData("2026-04")));
    EXPECT_EQ(events, QStringList({"disposed 2026-03"}));
}

TEST_F(LifetimeTest, TheContainerEndsEverythingWhenItGoes) {
    StreamProvider<int> keptAlive([this](Ref& ref) {
        ref.onDispose([this] { events.append("kept-alive disposed"); });
        return source.stream();
    });
    // Declared outside the block so the subscription outlives its container.
    ProviderSubscription outliving;
    {
        ProviderContainer container;
        container.read(keptAlive);
        outliving = container.listenForChanges(live, [] {});
    }
    // The container's destruction disposed both providers whether or not they were auto-dispose,
    // cancelled every stream listener and deactivated the subscription.
    EXPECT_EQ(source.listenerCount(), 0);
    EXPECT_TRUE(events.contains("kept-alive disposed"));
    EXPECT_TRUE(events.contains("disposed"));
    EXPECT_FALSE(outliving.isActive());
    outliving.close();  // harmless once the container is gone
}

}  // namespace
}  // namespace quillory::state
