// Grids rated per second by the logical solver (the figure behind "quadrelo-tool rate"): the
// catalogue's puzzles and partial fills of their solutions, as players and scripts hand them in;
// and the mix the target is set on: 1000 tasks of "Neue Aufgabe" and the 1000 hard puzzles of
// bench/stuck_grids.txt, which the techniques up to X-Wing cannot finish. items_per_second is the
// figure in grids/s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/grid_line.h"
#include "logic/rating.h"
#include "solver/search.h"
#include "task/catalogue.h"
#include "task/lcg.h"
#include "task/task_generator.h"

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

std::vector<LogicGrid> stuckGrids() {
    std::ifstream in(QUADRELO_STUCK_GRIDS_FILE);
    if (!in) throw std::runtime_error("stuck_grids.txt not found");
    std::vector<LogicGrid> grids;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') grids.push_back(logic::readLogicGrid(*parseGridLine(line)));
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
void stuckOnly(benchmark::State& state) {
    rateGrids(state, stuckGrids());
}
// The givens of 1000 tasks as "Neue Aufgabe" makes them from the catalogues.
std::vector<LogicGrid> newTasks() {
    std::vector<LogicGrid> grids;
    Lcg rng(1);
    for (int i = 0; i < 1000; ++i)
        grids.push_back(logic::readLogicGrid(generateTask(rng).givens));
    return grids;
}

void catalogueAndStuck(benchmark::State& state) {
    std::vector<LogicGrid> grids = newTasks();
    const std::vector<LogicGrid> stuck = stuckGrids();
    grids.insert(grids.end(), stuck.begin(),
                 stuck.begin() + std::min<std::ptrdiff_t>(1000, std::ssize(stuck)));
    rateGrids(state, grids);
}

// With --benchmark_repetitions the best run is the figure least disturbed by other work on the machine.
const auto best = [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); };
BENCHMARK(catalogueAndFills)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);
BENCHMARK(catalogueOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);
BENCHMARK(stuckOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);
BENCHMARK(catalogueAndStuck)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", best);

}  // namespace

BENCHMARK_MAIN();
