// Grids rated per second by the logical solver (the figure behind "quadrelo-tool rate"): the
// catalogue's puzzles and partial fills of their solutions, as players and scripts hand them in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "logic/rating.h"
#include "solver/search.h"
#include "task/catalogue.h"

namespace {

using logic::LogicGrid;

// Every puzzle of the catalogue, and for each one the same number of its solution's partial fills
// with 10 to 60 open cells: from late in a game, where most steps are easy, to early on.
std::vector<LogicGrid> realisticGrids(int fillsPerPuzzle) {
    std::vector<LogicGrid> grids;
    std::mt19937 random(3);
    const int puzzles = std::stoi(puzzleCatalogue().front());
    for (int number = 1; number <= puzzles; ++number) {
        CellGrid puzzle;
        loadPuzzleNumber(puzzleCatalogue(), number, puzzle);
        grids.push_back(logic::readLogicGrid(puzzle));
        NullSearchHost quiet;
        search(puzzle, SearchParams::solveProblem(), quiet);
        const LogicGrid solution = logic::readLogicGrid(puzzle);
        for (int fill = 0; fill < fillsPerPuzzle; ++fill) {
            LogicGrid grid = solution;
            for (int open = 10 + static_cast<int>(random() % 51); open > 0;) {
                std::uint8_t& digit = grid.digits[random() % logic::kCells];
                if (digit != 0) digit = 0, --open;
            }
            logic::setPlainCandidates(grid);
            grids.push_back(grid);
        }
    }
    return grids;
}

void rateGrids(benchmark::State& state, const std::vector<LogicGrid>& grids) {
    for (auto _ : state)
        for (const LogicGrid& grid : grids)
            benchmark::DoNotOptimize(logic::rateGrid(grid));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * grids.size()));
}

void catalogueAndFills(benchmark::State& state) {
    rateGrids(state, realisticGrids(3));
}
void catalogueOnly(benchmark::State& state) {
    rateGrids(state, realisticGrids(0));
}

// With --benchmark_repetitions the best run is the figure least disturbed by other work on the machine.
const auto best = [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); };
BENCHMARK(catalogueAndFills)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);
BENCHMARK(catalogueOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);

}  // namespace

BENCHMARK_MAIN();
