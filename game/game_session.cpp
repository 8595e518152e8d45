#include "game/game_session.h"

#include "grid/cell_grid.h"
#include "rules/candidate_hint.h"
#include "solver/solver_commands.h"
#include "task/task_generator.h"

GameSession::GameSession(SeedSource seedSource) : seedSource_(std::move(seedSource)), rng_(seedSource_()) {}

bool GameSession::givensAnswered() const {
    return ::givensAnswered(task_, work_);
}

void GameSession::reseed() {
    rng_.setSeed(seedSource_());
}

std::vector<std::string> GameSession::newTask(GameHost& host) {
    endHintMarking();
    Task task = generateTask(rng_, riddles_);
    task_ = std::move(task.givens);
    host.showStatus("");
    work_ = freshWorkField();
    history_.clear();
    return std::move(task.riddleLines);
}

EntryResult GameSession::commitEntry(bool onBoard, int column, int row, const std::string& text,
                                     bool inputControl, GameHost& host) {
    endHintMarking();
    EntryResult result;
    if (onBoard) result.changed = changeWorkField([&] { work_.setCell(column, row, text); });
    host.refreshBoard();
    if (inputControl) {
        result.checked = true;
        result.check = checkRules(work_);
        host.showStatus(result.check.statusText);
        if (result.check.verdict == RuleVerdict::notANumber) host.showError(result.check.errorText);
        if (result.check.verdict == RuleVerdict::conflict || result.check.verdict == RuleVerdict::notANumber)
            return result;
    }
    host.refreshBoard();
    return result;
}

ChangedCells GameSession::giveCandidates(GameHost& host) {
    endHintMarking();
    ChangedCells changed = changeWorkField([this] { giveCandidateHint(work_); });
    host.refreshBoard();
    return changed;
}

// The fill grid is this call's own: a second command handled while this one waits for the search
// or for its box solves a grid of its own and cannot change what this one reveals.
SolverResult GameSession::fillOneCell(GameHost& host) {
    endHintMarking();
    CellGrid fill;
    copyWithoutCandidates(work_, fill);
    SolverResult result{host.runSearch(fill, SearchParams::fillCell()).outcome, {}};
    if (result.outcome == SearchOutcome::noPuzzle)
        host.showMessage("Kein Sudoku-Rätsel!");
    else if (result.outcome == SearchOutcome::finished)
        host.settleAfterSearch();
    else if (result.outcome != SearchOutcome::aborted)
        return result;  // the search has shown its error
    if (result.outcome != SearchOutcome::aborted)
        result.changed = changeWorkField([&] { revealOneCell(fill, work_, rng_); });
    host.refreshBoard();
    return result;
}

SolverResult GameSession::solveProblem(GameHost& host) {
    endHintMarking();
    CellGrid solution;
    copyWithoutCandidates(work_, solution);
    host.refreshBoard();
    SolverResult result{host.runSearch(solution, SearchParams::solveProblem()).outcome, {}};
    switch (result.outcome) {
        case SearchOutcome::noPuzzle:
            host.showMessage("Kein Sudoku-Rätsel im rechten Lösungsfeld!");
            break;
        case SearchOutcome::finished:
            result.changed = changeWorkField([&] { work_ = solution; });
            host.refreshBoard();
            host.settleAfterSearch();
            break;
        case SearchOutcome::aborted:
            break;
        default:  // the search has shown its error
            return result;
    }
    host.refreshBoard();
    return result;
}

ChangedCells GameSession::undo() {
    endHintMarking();
    const CellGrid before = work_;
    if (!history_.undo(work_)) return {};
    return differingCells(before, work_);
}

ChangedCells GameSession::redo() {
    endHintMarking();
    const CellGrid before = work_;
    if (!history_.redo(work_)) return {};
    return differingCells(before, work_);
}

std::string GameSession::nextHint() {
    HintStep step = hintStages_.press(task_, work_);
    marking_ = std::move(step.marking);
    return std::move(step.text);
}

// Runs one command's change of the work field and keeps it as one step of the history.
ChangedCells GameSession::changeWorkField(const std::function<void()>& change) {
    const CellGrid before = work_;
    change();
    history_.record(before, work_);
    return differingCells(before, work_);
}
