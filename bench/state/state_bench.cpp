/*
 * Times how far one state change travels in the provider library: down a chain of 1,000 providers,
 * out to 1,000 watching providers, and out to 1,000 listeners. Each benchmark first builds its
 * providers and a ProviderContainer, then changes the source through its notifier once per
 * iteration. After the loop it checks the final value or the count and flags the run with
 * SkipWithError if the change was lost.
 */
#include "platform/state/state.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using quillory::state::Provider;
using quillory::state::ProviderContainer;
using quillory::state::ProviderSubscription;
using quillory::state::Ref;
using quillory::state::StateProvider;

// Length of the chain and the number of watchers or listeners in each benchmark.
constexpr int kSize = 1000;

// One change of the head travelling down a chain of 1,000 providers to a listener on the tail.
void changeThroughChainOf1000(benchmark::State& state) {
    const StateProvider<int> head([](Ref&) { return 0; });
    std::vector<std::unique_ptr<Provider<int>>> chain;
    // Each link adds 1 to what it watches, so the tail always equals head + 1000. For example, a
    // head of 5 gives a tail of 1005.
    chain.push_back(std::make_unique<Provider<int>>([&head](Ref& ref) { return ref.watch(head) + 1; }));
    for (int i = 1; i < kSize; ++i) {
        const Provider<int>* input = chain.back().get();
        // Captures a raw pointer to the previous link, which the vector keeps alive. The container
        // is declared after the chain, so it is destroyed before the providers it used.
        chain.push_back(std::make_unique<Provider<int>>([input](Ref& ref) { return ref.watch(*input) + 1; }));
    }
    ProviderContainer container;
    int tail = 0;
    // The listener records the newest tail value. The subscription is held in a local for the
    // whole loop.
    auto subscription =
        container.listen(*chain.back(), [&tail](const std::optional<int>&, int next) { tail = next; });
    int value = 0;
    for (auto _ : state) {
        // Each iteration sets a new value, so every one is a real change that must travel the
        // whole chain.
        container.read(head.notifier).setState(++value);
        benchmark::DoNotOptimize(tail);
    }
    // The last value set plus 1000 links. For example, 42 iterations give 1042.
    if (tail != value + kSize)
        state.SkipWithError("the change did not reach the tail");
}
BENCHMARK(changeThroughChainOf1000)->Unit(benchmark::kMicrosecond);

// One change of a provider that 1,000 providers watch.
void changeFannedOutTo1000Providers(benchmark::State& state) {
    const StateProvider<int> source([](Ref&) { return 0; });
    std::vector<std::unique_ptr<Provider<int>>> watchers;
    for (int i = 0; i < kSize; ++i) {
        watchers.push_back(
            std::make_unique<Provider<int>>([&source, i](Ref& ref) { return ref.watch(source) + i; }));
    }
    ProviderContainer container;
    // Evaluates every watcher in the container before timing, so each timed change meets all 1,000
    // dependents.
    for (const auto& watcher : watchers)
        container.read(*watcher);
    int value = 0;
    for (auto _ : state)
        container.read(source.notifier).setState(++value);
    // The last watcher adds i = 999, so after the final setState(value) it should read value +
    // 999.
    if (container.read(*watchers.back()) != value + kSize - 1)
        state.SkipWithError("a watcher missed the change");
}
BENCHMARK(changeFannedOutTo1000Providers)->Unit(benchmark::kMicrosecond);

// One change of a provider that 1,000 listeners (widgets' consumers, say) listen to.
void changeFannedOutTo1000Listeners(benchmark::State& state) {
    const StateProvider<int> source([](Ref&) { return 0; });
    ProviderContainer container;
    int heard = 0;
    std::vector<ProviderSubscription> listeners;
    for (int i = 0; i < kSize; ++i)
        listeners.push_back(container.listenForChanges(source, [&heard] { ++heard; }));
    for (auto _ : state)
        container.read(source.notifier).update([](int value) { return value + 1; });
    // Each iteration should call each listener once. For example, 10 iterations should give 10,000
    // calls.
    if (heard != static_cast<int>(state.iterations()) * kSize)
        state.SkipWithError("a listener missed the change");
}
BENCHMARK(changeFannedOutTo1000Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the container posts its disposal checks to the event loop
    benchmark::Initialize(&argc, argv);
    // Exits with 1 when an argument is unknown, rather than running with flags that were ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
