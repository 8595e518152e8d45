// Puzzles per second that the maker makes for each level, as `quadrelo-tool make --stufe N` makes
// them: each iteration one puzzle from a seed of its own (1, 2, 3, ...), so the figure covers the
// rounds that find nothing of the level as well. items_per_second is the figure in puzzles/s.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "levels/puzzle_maker.h"
#include "logic/techniques.h"

namespace {

void makeOneOfLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const std::vector<BankPuzzle> made = makePuzzles(level, 1, ++seed);
        benchmark::DoNotOptimize(made.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(makeOneOfLevel)->DenseRange(1, logic::kLastRemovingLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
