#include "logic/hint_stages.h"

#include <algorithm>

#include "logic/logical_hint.h"
#include "solver/search.h"

namespace {

using namespace logic;

constexpr int kLastStage = 3;
const std::string kPrefix = " Tipp: ";

bool hasGivens(const CellGrid& task) {
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty()) return true;
    return false;
}

// The task's solution, or nothing when the givens have none.
std::optional<LogicGrid> solutionOf(const CellGrid& task) {
    CellGrid solved = task;
    NullSearchHost quiet;
    if (search(solved, SearchParams::solveProblem(), quiet).outcome != SearchOutcome::finished) return {};
    return readLogicGrid(solved);
}

std::optional<std::string> taskProblem(const CellGrid& task, const CellGrid& work, const LogicGrid& board) {
    if (const std::optional<LogicGrid> solution = solutionOf(task)) {
        for (int cell = 0; cell < kCells; ++cell)
            if (board.digits[cell] != 0 && board.digits[cell] != solution->digits[cell])
                return kPrefix + "In " + cellName(cell) + " steht eine falsche Zahl.";
    }
    int open = 0;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!task.at(i).empty() && work.at(i) != task.at(i)) ++open;
    if (open > 0) return kPrefix + "Noch " + std::to_string(open) + " Rätsel offen.";
    return {};
}

std::string stageText(const LogicalHint& hint, int stage) {
    const std::string unit = unitName(hint.unit, hint.cell);
    if (stage == 1) return kPrefix + "Schau auf " + unit + ".";
    if (stage == 2) {
        if (hint.level <= kLastPlacingLevel) return kPrefix + techniqueName(hint.level) + " in " + unit + ".";
        return kPrefix + techniqueName(hint.level) + " hilft (" + unit + ").";
    }
    return kPrefix + cellName(hint.cell) + " = " + std::to_string(hint.digit) + ".";
}

}  // namespace

std::string hintText(const CellGrid& task, const CellGrid& work, int stage) {
    const LogicGrid board = readLogicGrid(work);
    if (hasGivens(task)) {
        if (std::optional<std::string> problem = taskProblem(task, work, board)) return *problem;
    } else if (std::all_of(board.digits.begin(), board.digits.end(), [](int digit) { return digit == 0; })) {
        return kPrefix + "Zuerst „Neue Aufgabe“ – oder ein Rätsel eintippen.";
    }
    if (hasRepeatedDigit(board)) return kPrefix + "Das Arbeitsfeld enthält Fehler.";
    const LogicalHint hint = findHint(board);
    if (hint.level == 0) return kPrefix + "Alles gelöst.";
    if (hint.level == kGuessing) return kPrefix + "Hier hilft nur Probieren.";
    return stageText(hint, stage);
}

std::string HintStages::press(const CellGrid& task, const CellGrid& work) {
    const bool unchanged = lastTask_ == task && lastWork_ == work;
    stage_ = unchanged ? std::min(stage_ + 1, kLastStage) : 1;
    lastTask_ = task;
    lastWork_ = work;
    return hintText(task, work, stage_);
}
