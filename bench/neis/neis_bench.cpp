#include "app/data/repositories/neis_reply.h"
#include "tests/support/neis_replies.h"

#include <benchmark/benchmark.h>

namespace {

// A month of meals as the service sends it (100 rows, the size of one page): JSON text to meal values.
void decodeMonthOfMeals(benchmark::State& state) {
    const QByteArray reply = quillory::test::neisMonthOfMealsReply(2026, 3, 100);
    for (auto _ : state) {
        auto meals = quillory::decodeNeisMealReply(reply);
        benchmark::DoNotOptimize(meals);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(decodeMonthOfMeals)->Unit(benchmark::kMicrosecond);

// The share that stays on the UI thread: the HTTP client decodes a reply this large on a worker, and the
// rows of the decoded document become meal values.
void mealsFromDecodedMonth(benchmark::State& state) {
    const QJsonDocument reply = QJsonDocument::fromJson(quillory::test::neisMonthOfMealsReply(2026, 3, 100));
    for (auto _ : state) {
        auto meals = quillory::neisMealsFromReply(reply);
        benchmark::DoNotOptimize(meals);
    }
}
BENCHMARK(mealsFromDecodedMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
