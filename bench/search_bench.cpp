// Time per step of the shipped search and of the plain bitmask search, on the whole puzzle catalogue
// and on hard grids. Both run the same steps on the same grids; that is checked before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/plain_bitmask_search.h"
#include "grid/cell_grid.h"
#include "grid/grid_line.h"
#include "solver/search.h"
#include "task/catalogue.h"

namespace {

// Grids from this file are read at run time, so the list can change without a rebuild.
constexpr const char* kHardGridsFile = QUADRELO_HARD_GRIDS_FILE;

constexpr int kCataloguePuzzles = 130;

// Enough steps per timed iteration that refilling the targets outside the clock costs nothing visible.
constexpr std::uint64_t kMinStepsPerIteration = 5000;

PlainGrid digitsOf(const CellGrid& grid) {
    PlainGrid digits{};
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = grid.cell(i / 9, i % 9);  // the plain search's order, column first
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            digits[i] = static_cast<std::uint8_t>(text[0] - '0');
    }
    return digits;
}

// A set of grids timed together; a set repeats its grids until an iteration is long enough.
struct GridSet {
    std::string name;
    std::vector<CellGrid> grids;
    std::string unusable;  // why the set cannot be timed, if it cannot

    // Filled by the first benchmark that runs the set.
    bool checked = false;
    std::string failure;  // a difference between the two searches, which fails the run
    std::vector<CellGrid> batch;
    std::vector<PlainGrid> plainBatch;
    std::uint64_t stepsPerPass = 0;  // all grids once
    std::uint64_t stepsPerBatch = 0;
};

GridSet gridSet(std::string name, std::vector<CellGrid> grids) {
    GridSet set;
    set.name = std::move(name);
    set.grids = std::move(grids);
    return set;
}

GridSet unusableSet(std::string name, std::string why) {
    GridSet set;
    set.name = std::move(name);
    set.unusable = std::move(why);
    return set;
}

bool anyFailure = false;

SearchOutcome asSearchOutcome(PlainOutcome outcome) {
    switch (outcome) {
        case PlainOutcome::noPuzzle:
            return SearchOutcome::noPuzzle;
        case PlainOutcome::faulty:
            return SearchOutcome::faulty;
        case PlainOutcome::noSolution:
            return SearchOutcome::noSolution;
        case PlainOutcome::finished:
            return SearchOutcome::finished;
    }
    return SearchOutcome::aborted;
}

// Runs both searches once on every grid of the set and returns the first difference in outcome, steps
// or (for a solved grid) the final digits; then builds the batches.
std::string checkAndBatch(GridSet& set) {
    NullSearchHost host;
    std::uint64_t steps = 0;
    for (std::size_t k = 0; k < set.grids.size(); ++k) {
        CellGrid shipped = set.grids[k];
        const SearchResult expected = search(shipped, SearchParams::solveProblem(), host);
        const PlainResult plain = plainBitmaskSearch(digitsOf(set.grids[k]));
        const std::string which = "the plain search differs on " + set.name + " grid " +
                                  std::to_string(k + 1) + " (" + gridLine(set.grids[k]) + ")";
        if (expected.outcome != asSearchOutcome(plain.outcome))
            return which + ": shipped " + std::string(outcomeName(expected.outcome)) + ", plain " +
                   std::string(outcomeName(asSearchOutcome(plain.outcome)));
        if (expected.steps != plain.steps)
            return which + ": shipped " + std::to_string(expected.steps) + " steps, plain " +
                   std::to_string(plain.steps);
        if (expected.outcome == SearchOutcome::finished && digitsOf(shipped) != plain.digits)
            return which + ": the final grids differ";
        steps += expected.steps;
    }
    if (steps == 0) return set.name + ": no grid takes a step, so there is nothing to time";
    const std::uint64_t repeats = (kMinStepsPerIteration + steps - 1) / steps;
    for (std::uint64_t r = 0; r < repeats; ++r) {
        for (const CellGrid& grid : set.grids) {
            set.batch.push_back(grid);
            set.plainBatch.push_back(digitsOf(grid));
        }
    }
    set.stepsPerPass = steps;
    set.stepsPerBatch = steps * repeats;
    return {};
}

// Checks the set on its first use; returns false when the set must not be timed. A missing grid file
// only skips; a failed check also fails the run, on standard error since the brief run hides the table.
bool readyToTime(GridSet& set, benchmark::State& state) {
    if (!set.unusable.empty()) {
        state.SkipWithError(set.unusable.c_str());
        return false;
    }
    if (!set.checked) {
        set.failure = checkAndBatch(set);
        set.checked = true;
        if (!set.failure.empty()) {
            std::cerr << "search_bench: " << set.failure << '\n';
            anyFailure = true;
        }
    }
    if (!set.failure.empty()) {
        state.SkipWithError(set.failure.c_str());
        return false;
    }
    return true;
}

void reportSteps(benchmark::State& state, const GridSet& set) {
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(set.stepsPerBatch),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["steps"] = static_cast<double>(set.stepsPerPass);
}

void shippedSearch(benchmark::State& state, GridSet* set) {
    if (!readyToTime(*set, state)) return;
    NullSearchHost host;
    const SearchParams params = SearchParams::solveProblem();
    std::vector<CellGrid> targets = set->batch;
    for (auto _ : state) {
        // Putting the problem into the target is the command's work, not the search's.
        state.PauseTiming();
        for (std::size_t k = 0; k < targets.size(); ++k)
            targets[k] = set->batch[k];
        state.ResumeTiming();
        for (CellGrid& target : targets)
            benchmark::DoNotOptimize(search(target, params, host));
    }
    reportSteps(state, *set);
}

void plainSearch(benchmark::State& state, GridSet* set) {
    if (!readyToTime(*set, state)) return;
    for (auto _ : state) {
        for (const PlainGrid& problem : set->plainBatch)
            benchmark::DoNotOptimize(plainBitmaskSearch(problem));
    }
    reportSteps(state, *set);
}

std::optional<GridSet> catalogueSet() {
    std::vector<CellGrid> grids;
    for (int number = 1; number <= kCataloguePuzzles; ++number) {
        CellGrid grid;
        if (loadPuzzleNumber(puzzleCatalogue(), number, grid).error != PuzzleLoadError::none) {
            std::cerr << "search_bench: puzzle " << number << " of the catalogue does not load\n";
            return std::nullopt;
        }
        grids.push_back(grid);
    }
    return gridSet("catalogue", std::move(grids));
}

// The grid with only a 1 in A1: 66 steps of guesses, none of them wrong.
GridSet onlyA1Set() {
    CellGrid grid;
    grid.setCell(0, 0, "1");
    return gridSet("only_A1_is_1", {grid});
}

// One set per grid of the hard-grids file: lines of 81 characters ('.' or '0' for an open cell),
// '#' lines are comments. A missing or empty file gives a single set that says so. A malformed line
// is an error of the file and fails the run.
std::optional<std::vector<GridSet>> hardGridSets() {
    std::ifstream file(kHardGridsFile);
    if (!file) return std::vector<GridSet>{unusableSet("hard_grids.txt", "hard_grids.txt is missing")};
    std::vector<GridSet> sets;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ')
            line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.size() != CellGrid::kCells || line.find_first_not_of(".0123456789") != std::string::npos) {
            std::cerr << "search_bench: hard_grids.txt line " << number
                      << " is not 81 characters of '.' and 0 to 9\n";
            return std::nullopt;
        }
        sets.push_back(gridSet("hard_grids.txt:" + std::to_string(number), {parseGridLine(line).value()}));
    }
    if (sets.empty()) sets.push_back(unusableSet("hard_grids.txt", "hard_grids.txt holds no grid"));
    return sets;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::optional<GridSet> catalogue = catalogueSet();
    std::optional<std::vector<GridSet>> hard = hardGridSets();
    if (!catalogue || !hard) return 1;
    // Registered benchmarks keep pointers into this list, which therefore never grows after this.
    std::vector<GridSet> sets{*catalogue, onlyA1Set()};
    sets.insert(sets.end(), hard->begin(), hard->end());

    // With --benchmark_repetitions the best run is the figure least disturbed by other work on the machine.
    const auto fastest = [](const std::vector<double>& runs) {
        return *std::min_element(runs.begin(), runs.end());
    };
    for (GridSet& set : sets) {
        benchmark::RegisterBenchmark(("search/shipped/" + set.name).c_str(), shippedSearch, &set)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("search/plain/" + set.name).c_str(), plainSearch, &set)
            ->ComputeStatistics("min", fastest);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyFailure ? 1 : 0;
}
