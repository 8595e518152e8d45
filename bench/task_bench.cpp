// Time of one "Neue Aufgabe" in the core: load, disguise and riddle list, from one running generator;
// and of one task at a chosen level, from the catalogue and the bank, for each band.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "levels/level_draw.h"
#include "logic/level_bands.h"
#include "task/catalogue.h"
#include "task/lcg.h"
#include "task/task_generator.h"

namespace {

void generateTaskBench(benchmark::State& state) {
    // The catalogues are split into lines on their first use; a running program has done that long before.
    puzzleCatalogue();
    riddleCatalogue();
    // Every press draws on from where the last one stopped, as in the window.
    Lcg rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateTask(rng));
}
// With --benchmark_repetitions the best run is the figure least disturbed by other work on the machine.
BENCHMARK(generateTaskBench)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", [](const std::vector<double>& runs) {
        return *std::min_element(runs.begin(), runs.end());
    });

// A task of a band (the argument: its index among the bands), drawn on from one generator as a
// worksheet set or the window's "Neue Aufgabe" does; the first draw, which rates the catalogue and
// reads the bank, lies outside the timing.
void levelDrawBench(benchmark::State& state) {
    const logic::LevelBand& band = logic::namedBands()[static_cast<std::size_t>(state.range(0))];
    const LevelRange range{band.lowest, band.highest};
    LevelDraw draw(range);
    Lcg rng(1);
    draw.next(rng);
    for (auto _ : state)
        benchmark::DoNotOptimize(draw.next(rng));
    state.SetLabel(std::string(band.name));
    state.counters["tasks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(levelDrawBench)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
