// Nanoseconds per search step of "Problem lösen" run from the window, against the same search
// with a host that does nothing, on a grid that takes about 1.4 million steps. The window pays
// for its progress reports: the status line and the pending events at every 1000th step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <chrono>

#include "app/tfquadrelo.h"
#include "grid/grid_line.h"
#include "solver/search.h"
#include "tests/ui/form_controls.h"

namespace {

constexpr const char* kLongGrid =
    ".8..3...5.6.87...2.3.6..9..14.....3...97.........9.4.........5.....8...74.8..3...";

using Clock = std::chrono::steady_clock;

void reportNsPerStep(benchmark::State& state, Clock::duration searching, double steps) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(searching).count();
    state.counters["ns_per_step"] =
        static_cast<double>(nanoseconds) / (static_cast<double>(state.iterations()) * steps);
    state.counters["steps"] = steps;
}

void BM_CoreSearch(benchmark::State& state) {
    const CellGrid problem = parseGridLine(kLongGrid).value();
    NullSearchHost host;
    std::uint32_t steps = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        CellGrid grid = problem;
        steps = search(grid, SearchParams::solveProblem(), host).steps;
    }
    reportNsPerStep(state, Clock::now() - start, steps);
}

// Types the grid into the board as a player would, clearing the cells it leaves open.
void enterGrid(Tfquadrelo& form, const CellGrid& grid) {
    for (int i = 0; i < CellGrid::kCells; ++i)
        enterIntoCell(form, columnOf(i) + 1, rowOf(i) + 1, QString::fromStdString(grid.at(i)));
}

void BM_WindowSearch(benchmark::State& state) {
    Tfquadrelo form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("window not shown");
    const CellGrid problem = parseGridLine(kLongGrid).value();
    auto* solve = form.findChild<QPushButton*>(QStringLiteral("p1d3"));
    auto* status = form.findChild<QLabel*>(QStringLiteral("p1p4"));
    Clock::duration searching{};
    for (auto _ : state) {
        state.PauseTiming();
        enterGrid(form, problem);  // the last run left the solution on the board
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(solve, Qt::LeftButton);
        searching += Clock::now() - start;
    }
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("\\((\\d+) Schritte\\)")).match(status->text());
    if (!found.hasMatch()) return state.SkipWithError("no solution reported");
    reportNsPerStep(state, searching, found.captured(1).toDouble());
}

BENCHMARK(BM_CoreSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
