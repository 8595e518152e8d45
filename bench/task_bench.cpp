// Time of one "Neue Aufgabe" in the core: load, disguise and riddle list, from one running generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
