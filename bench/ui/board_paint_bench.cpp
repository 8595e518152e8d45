// How long one repaint of the board takes, in microseconds per paint: the board painter drawing the whole
// paint box into an offscreen image, as pb4Paint does, with and without the candidate digits.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "draw/board_painter.h"
#include "grid/grid_line.h"
#include "rules/candidate_hint.h"

namespace {

constexpr int kWidth = 537;
constexpr int kHeight = 554;

// A task part-way through: a few entries, every open cell holding its candidates.
CellGrid halfPlayedBoard(const CellGrid& task) {
    CellGrid work = task;
    giveCandidateHint(work);
    return work;
}

const CellGrid& task() {
    static const CellGrid grid =
        parseGridLine("16.45..3.5...86..9.82....4.7.4..8..1...761...6...2.9.32...97..6.5.6.2.87.7....19.")
            .value();
    return grid;
}

void paintBoard(benchmark::State& state, const CellGrid& work, bool showCandidates) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const BoardPainter painter;
    const BoardView view{task(), work, showCandidates, kWidth, kHeight};
    for (auto _ : state) {
        QPainter device(&image);
        painter.paint(device, view);
        device.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintWithCandidates(benchmark::State& state) {
    paintBoard(state, halfPlayedBoard(task()), true);
}
void BM_PaintWithoutCandidates(benchmark::State& state) {
    paintBoard(state, halfPlayedBoard(task()), false);
}
void BM_PaintSolvedBoard(benchmark::State& state) {
    const CellGrid solved =
        parseGridLine("164529738537486219982173645724938561395761824618254973241897356459632187873415192")
            .value();
    paintBoard(state, solved, false);
}

BENCHMARK(BM_PaintWithCandidates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWithoutCandidates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintSolvedBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
