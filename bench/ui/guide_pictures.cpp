// Draws the pictures of the techniques guide (docs/techniken.md): for each level of the ladder past
// the placing ones, the board of its fixture grid (tests/support/level_grids.txt) with its candidates
// and the hint's pattern marked as Ctrl+T marks it, by the board painter itself. The candidates are
// those the pattern stands on: the plain ones less what the hint's easier patterns take away first,
// so the picture shows the pattern as a player meets it.
// Usage: guide_pictures OUTPUT_DIRECTORY (QT_QPA_PLATFORM=offscreen works)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "draw/board_painter.h"
#include "grid/grid_line.h"
#include "logic/hint_stages.h"
#include "logic/logical_hint.h"
#include "logic/techniques.h"

namespace {

CellGrid withCandidates(const CellGrid& work) {
    CellGrid shown = work;
    const logic::LogicGrid grid = logic::readLogicGrid(work);
    for (int cell = 0; cell < logic::kCells; ++cell) {
        if (grid.digits[cell] != 0) continue;
        std::string text;
        for (int digit = 1; digit <= 9; ++digit)
            if (grid.candidates[cell] >> digit & 1u) text += std::to_string(digit);
        shown.setCell(logic::columnOf(cell), logic::rowOf(cell), text);
    }
    return shown;
}

// Takes the removal's digits out of the cell's candidates.
void strike(CellGrid& shown, const logic::Removal& removal) {
    const int column = logic::columnOf(removal.cell), row = logic::rowOf(removal.cell);
    std::string kept;
    for (const char digit : shown.cell(column, row))
        if (!(removal.digits >> (digit - '0') & 1u)) kept += digit;
    shown.setCell(column, row, kept);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: guide_pictures OUTPUT_DIRECTORY");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    std::ifstream fixture(QUADRELO_LEVEL_GRIDS_FILE);
    const BoardPainter painter;
    const CellGrid noTask;
    int written = 0;
    for (std::string line; std::getline(fixture, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int level = 0;
        std::string cell, digit, rating, unit, grid;
        fields >> level >> cell >> digit >> rating >> unit >> grid;
        if (level < logic::kBoxLineReduction || level == logic::kGuessing) continue;
        const CellGrid work = withCandidates(*parseGridLine(grid));
        const std::vector<HintStep> steps = hintSteps(noTask, work);
        // A removing hint shows one pattern, the technique's own, on the board its easier removals
        // leave.
        const auto stage = std::find_if(steps.begin(), steps.end(), [](const HintStep& step) {
            return step.marking.kind == logic::MarkingKind::pattern;
        });
        if (stage == steps.end()) {
            qCritical("level %d: no stage marks a pattern", level);
            return 1;
        }
        const logic::LogicalHint hint = logic::findHint(logic::readLogicGrid(work));
        CellGrid before = work;
        for (std::size_t i = 0; i < hint.mainStep; ++i)
            for (const logic::Removal& removal : hint.steps[i].named)
                strike(before, removal);
        QImage image(540, 540, QImage::Format_RGB32);
        QPainter onImage(&image);
        painter.paint(onImage, {noTask, before, true, image.width(), image.height()}, &stage->marking);
        onImage.end();
        const QString name = QStringLiteral("stufe_%1.png").arg(level, 2, 10, QLatin1Char('0'));
        if (!image.save(directory.filePath(name))) {
            qCritical("cannot write %s", qPrintable(directory.filePath(name)));
            return 1;
        }
        qInfo("%s %s", qPrintable(name), stage->text.c_str());
        ++written;
    }
    return written > 0 ? 0 : 1;
}
