/*
 * Exercises the dependency graph of a provider container: how a state change propagates through
 * watchers, when rebuilds are skipped, and how overrides, invalidation and self-invalidation
 * behave. It also checks that cycles and builder errors surface to readers. Each test builds
 * providers from lambdas that count builds or record what they saw, reads or listens through a
 * container, drives the graph by setting state through a provider's notifier, and compares counts
 * and recorded values.
 */
#include "platform/state/state.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace quillory::state {
namespace {

// A diamond: top feeds left and right, bottom watches both.
struct Diamond {
    int bottomBuilds = 0;
    QStringList seenByBottom;  // "left/right" pairs the bottom was built with

    StateProvider<int> top{[](Ref&) { return 1; }};
    Provider<int> left{[this](Ref& ref) { return ref.watch(top) + 1; }};
    Provider<int> right{[this](Ref& ref) { return ref.watch(top) * 10; }};
    // Records the left/right pair it was built with, so the test can check it never saw one side
    // updated and the other not.
    Provider<int> bottom{[this](Ref& ref) {
        ++bottomBuilds;
        const int l = ref.watch(left);
        const int r = ref.watch(right);
        seenByBottom.append(QString("%1/%2").arg(l).arg(r));
        return l + r;
    }};
};

TEST(ProviderGraphTest, DiamondRebuildsTheBottomOnceWithConsistentInputs) {
    Diamond graph;
    ProviderContainer container;
    QStringList heard;
    auto subscription = container.listen(graph.bottom, [&](const std::optional<int>& previous, int next) {
        // Listeners run once everything is up to date.
        heard.append(QString("%1->%2 with left %3").arg(*previous).arg(next).arg(container.read(graph.left)));
    });
    ASSERT_EQ(container.read(graph.bottom), 12);

    // Two changes in a row: top goes 1 → 2 → 3, so bottom builds with 2/10 (12), then 3/20 (23),
    // then 4/30 (34).
    container.read(graph.top.notifier).setState(2);
    container.read(graph.top.notifier).update([](int value) { return value + 1; });

    EXPECT_EQ(container.read(graph.bottom), 34);
    // One build per change, not one per changed input: the diamond's two paths cause no extra
    // rebuild.
    EXPECT_EQ(graph.bottomBuilds, 3);
    EXPECT_EQ(graph.seenByBottom, QStringList({"2/10", "3/20", "4/30"}));
    // Left was already 3 when the listener heard 12 → 23, so listeners run after every dependent
    // is updated.
    EXPECT_EQ(heard, QStringList({"12->23 with left 3", "23->34 with left 4"}));
}

TEST(ProviderGraphTest, AnEqualValueStopsThePropagation) {
    StateProvider<int> number([](Ref&) { return 1; });
    Provider<bool> isOdd([&](Ref& ref) { return ref.watch(number) % 2 == 1; });
    int labelBuilds = 0;
    Provider<QString> label([&](Ref& ref) {
        ++labelBuilds;
        return ref.watch(isOdd) ? QString("홀수") : QString("짝수");
    });
    ProviderContainer container;
    int heard = 0;
    auto subscription = container.listen(isOdd, [&](const std::optional<bool>&, bool) { ++heard; });
    ASSERT_EQ(container.read(label), "홀수");

    // 1 → 3 keeps isOdd true, and the second 3 is an equal state; neither rebuilds label nor
    // notifies isOdd's listener.
    container.read(number.notifier).setState(3);
    container.read(number.notifier).setState(3);
    EXPECT_EQ(labelBuilds, 1);
    EXPECT_EQ(heard, 0);

    // 3 → 4 flips isOdd, so label rebuilds once and the listener hears one change.
    container.read(number.notifier).setState(4);
    EXPECT_EQ(container.read(label), "짝수");
    EXPECT_EQ(labelBuilds, 2);
    EXPECT_EQ(heard, 1);
}

TEST(ProviderGraphTest, DependenciesFollowTheLastBuild) {
    StateProvider<bool> useFirst([](Ref&) { return true; });
    StateProvider<int> first([](Ref&) { return 1; });
    StateProvider<int> second([](Ref&) { return 2; });
    int builds = 0;
    // Its watched inputs are whatever the last build called watch on: useFirst plus either first
    // or second, never both.
    Provider<int> chosen([&](Ref& ref) {
        ++builds;
        return ref.watch(useFirst) ? ref.watch(first) : ref.watch(second);
    });
    ProviderContainer container;
    ASSERT_EQ(container.read(chosen), 1);

    // Only useFirst and first were watched, so this change causes no rebuild.
    container.read(second.notifier).setState(20);
    EXPECT_EQ(builds, 1) << "an input the last build did not watch changed";

    container.read(useFirst.notifier).setState(false);
    EXPECT_EQ(container.read(chosen), 20);
    // After the switch, first is no longer watched, so builds stays 2; second now is, so its
    // change gives build 3.
    container.read(first.notifier).setState(10);
    EXPECT_EQ(builds, 2);
    container.read(second.notifier).setState(30);
    EXPECT_EQ(container.read(chosen), 30);
    EXPECT_EQ(builds, 3);
}

TEST(ProviderGraphTest, ALongChainPropagatesEveryChange) {
    StateProvider<int> head([](Ref&) { return 0; });
    // 200 providers, each watching the previous one and adding 1, so the tail reads head + 200.
    std::vector<std::unique_ptr<Provider<int>>> chain;
    chain.push_back(std::make_unique<Provider<int>>([&](Ref& ref) { return ref.watch(head) + 1; }));
    for (int i = 1; i < 200; ++i) {
        const Provider<int>* input = chain.back().get();
        // Captures a raw pointer; the unique_ptrs in chain own each provider and are destroyed
        // after the container.
        chain.push_back(std::make_unique<Provider<int>>([input](Ref& ref) { return ref.watch(*input) + 1; }));
    }
    ProviderContainer container;
    auto tail = container.listen(*chain.back(), [](const std::optional<int>&, int) {});
    ASSERT_EQ(container.read(*chain.back()), 200);
    // 0 + 200 = 200 before, 5 + 200 = 205 after: the change reaches the far end.
    container.read(head.notifier).setState(5);
    EXPECT_EQ(container.read(*chain.back()), 205);
}

TEST(ProviderGraphTest, ABuildErrorIsRethrownToReadersAndDependents) {
    Provider<int> preferences([](Ref&) -> int {
        throw UnimplementedError("sharedPreferencesProvider must be overridden in main");
    });
    Provider<int> user([&](Ref& ref) { return ref.watch(preferences) * 2; });

    ProviderContainer bare;
    try {
        // user's build watches preferences, whose builder throws; the same exception reaches the
        // reader of user.
        bare.read(user);
        FAIL() << "expected the builder's error";
    } catch (const UnimplementedError& error) {
        EXPECT_STREQ(error.what(), "sharedPreferencesProvider must be overridden in main");
    }

    // With the override, preferences is 21 and user is 21 × 2 = 42.
    ProviderContainer withStore({preferences.overrideWithValue(21)});
    EXPECT_EQ(withStore.read(user), 42);
}

TEST(ProviderGraphTest, OverridesReplaceOneContainersDefinitions) {
    StateProvider<int> year([](Ref&) { return 2026; });
    Provider<QString> label([&](Ref& ref) { return QString::number(ref.watch(year)) + "학년도"; });
    StreamProvider<int> live([](Ref&) { return Stream<int>(); });

    // Overrides apply only to this container; plain below keeps the original builders.
    ProviderContainer container(
        {year.overrideWithValue(2030), live.overrideWithValue(AsyncValue<int>::data(7))});
    ProviderContainer plain;

    EXPECT_EQ(container.read(label), "2030학년도");
    EXPECT_EQ(container.read(live).value(), 7);
    container.read(year.notifier).setState(2031);  // an overridden state provider is still a state provider
    EXPECT_EQ(container.read(label), "2031학년도");
    EXPECT_EQ(plain.read(label), "2026학년도");
    // The original stream never emits, so plain sees loading.
    EXPECT_TRUE(plain.read(live).isLoading());
}

TEST(ProviderGraphTest, InvalidateRebuildsAfterCleaningUp) {
    int builds = 0;
    QStringList events;
    Provider<int> counter([&](Ref& ref) {
        const int build = ++builds;
        events.append(QString("build %1").arg(build));
        // Each build registers a dispose callback tagged with its build number.
        ref.onDispose([&events, build] { events.append(QString("dispose %1").arg(build)); });
        return build;
    });
    Provider<int> doubled([&](Ref& ref) { return ref.watch(counter) * 2; });
    ProviderContainer container;
    ASSERT_EQ(container.read(doubled), 2);

    // Invalidating counter runs build 1's dispose callback before build 2, and doubled follows
    // with 2 × 2 = 4.
    container.invalidate(counter);

    EXPECT_EQ(container.read(doubled), 4);
    EXPECT_EQ(events, QStringList({"build 1", "dispose 1", "build 2"}));
}

TEST(ProviderGraphTest, InvalidateSelfFromAListener) {
    StateProvider<int> signal([](Ref&) { return 0; });
    int builds = 0;
    Provider<int> reloading([&](Ref& ref) {
        // The listener is registered inside the build, so each rebuild registers it again; each
        // signal change invalidates the provider and the next read rebuilds it.
        ref.listen(signal, [&ref](const std::optional<int>&, int) { ref.invalidateSelf(); });
        return ++builds;
    });
    ProviderContainer container;
    ASSERT_EQ(container.read(reloading), 1);
    container.read(signal.notifier).setState(1);
    EXPECT_EQ(container.read(reloading), 2);
    container.read(signal.notifier).setState(2);
    EXPECT_EQ(container.read(reloading), 3) << "the listener of the rebuilt provider is still there";
}

TEST(ProviderGraphTest, AStateProviderResetsWhenItsInputChanges) {
    StateProvider<int> year([](Ref&) { return 2026; });
    StateProvider<QString> selectedMonth([&](Ref& ref) { return QString("%1-03").arg(ref.watch(year)); });
    ProviderContainer container;
    container.read(selectedMonth.notifier).setState("2026-05");
    EXPECT_EQ(container.read(selectedMonth), "2026-05");

    // Changing year rebuilds selectedMonth from its builder, discarding the month that was set by
    // hand.
    container.read(year.notifier).setState(2027);
    EXPECT_EQ(container.read(selectedMonth), "2027-03");
}

TEST(ProviderGraphTest, AProviderWatchingItselfFails) {
    ProviderContainer container;
    Provider<int>* self = nullptr;
    // self is filled in after construction so the builder watches its own provider; the container
    // throws logic_error instead of recursing.
    Provider<int> loop([&](Ref& ref) { return ref.watch(*self); });
    self = &loop;
    EXPECT_THROW(container.read(loop), std::logic_error);
}

}  // namespace
}  // namespace quillory::state
