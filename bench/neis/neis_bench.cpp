#include "app/data/repositories/neis_reply.h"
#include "tests/support/neis_replies.h"

#include <benchmark/benchmark.h>

namespace {

// A month of meals as the service sends it (100 rows, the size of one page): JSON text to meal values.
// This is the work the repository hands to a worker thread.
void decodeMonthOfMeals(benchmark::State& state) {
    const QByteArray reply = quillory::test::neisMonthOfMealsReply(2026, 3, 100);
    for (auto _ : state) {
        auto meals = quillory::decodeNeisMealReply(reply);
        benchmark::DoNotOptimize(meals);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(decodeMonthOfMeals)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
