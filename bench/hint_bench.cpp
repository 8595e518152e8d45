// The cost of a Ctrl+T press: every stage of the hint for a board, as the window computes them on the
// first press. The boards: the 1000 hard puzzles of bench/stuck_grids.txt as they start, and every
// board along the whole hint path of every 20th of them (a player who follows each hint). The
// counter worst_ms is the slowest single press met, in the thread's processor time (the machine may be
// shared); items_per_second the presses per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/grid_line.h"
#include "logic/hint_stages.h"
#include "logic/logical_hint.h"
#include "logic/solution.h"

namespace {

using logic::LogicGrid;

std::vector<CellGrid> boards() {
    std::ifstream in(QUADRELO_STUCK_GRIDS_FILE);
    if (!in) throw std::runtime_error("stuck_grids.txt not found");
    std::vector<CellGrid> boards;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        LogicGrid grid = logic::readLogicGrid(*parseGridLine(line));
        boards.push_back(logic::workFieldOf(grid));
        if (number++ % 20 != 0) continue;
        const LogicGrid solution = *logic::solveGrid(grid);
        for (;;) {
            const logic::LogicalHint hint = logic::findHint(grid);
            if (hint.level == 0) break;
            const int cell = hint.level == logic::kGuessing ? hint.guessCell : hint.cell;
            grid.digits[cell] = solution.digits[cell];
            logic::setPlainCandidates(grid);
            boards.push_back(logic::workFieldOf(grid));
        }
    }
    return boards;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_HintPress(benchmark::State& state) {
    static const std::vector<CellGrid> all = boards();
    const CellGrid noTask;
    double worst = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        benchmark::DoNotOptimize(hintSteps(noTask, all[next]));
        worst = std::max(worst, threadMilliseconds() - start);
        next = (next + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["boards"] = static_cast<double>(all.size());
}
BENCHMARK(BM_HintPress)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
