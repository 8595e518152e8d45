#include "game/game_session.h"

#include "grid/cell_grid.h"
#include "rules/candidate_hint.h"
#include "solver/solver_commands.h"
#include "task/task_generator.h"

// The busy rule. While a command waits for its search, or "Feld ausfüllen" for its reveal, the
// events handled meanwhile may start any command of the window. Nothing may change the work field
// or the task beneath the waiting command, since its result would land on a board it was not
// computed for (a cell of the old task's solution in a new task), and nothing may read a board that
// is about to change (the hint). The solver commands themselves run a whole nested search with a
// grid of their own. Each command of the session asks this once, as its first step.
WhileBusy whileBusy(GameCommand command) {
    switch (command) {
        case GameCommand::fillOneCell:   // a nested search on its own copy of the work field
        case GameCommand::solveProblem:  // likewise
            return WhileBusy::runs;
        case GameCommand::newTask:
        case GameCommand::entry:
        case GameCommand::giveCandidates:
        case GameCommand::undo:
        case GameCommand::redo:
        case GameCommand::hint:
            return WhileBusy::refused;
    }
    return WhileBusy::refused;
}

namespace {

// What a command returns when the busy rule refuses it.
template <typename Result>
Result refused() {
    Result result;
    result.refused = true;
    return result;
}

}  // namespace

// Counts one command as busy for as long as it lives, and tells the host each time.
class GameSession::BusyScope {
public:
    BusyScope(GameSession& session, GameHost& host) : session_(session), host_(host) {
        ++session_.busyDepth_;
        host_.busyChanged();
    }
    ~BusyScope() {
        --session_.busyDepth_;
        host_.busyChanged();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    GameSession& session_;
    GameHost& host_;
};

GameSession::GameSession(SeedSource seedSource) : seedSource_(std::move(seedSource)), rng_(seedSource_()) {}

bool GameSession::givensAnswered() const {
    return ::givensAnswered(task_, work_);
}

void GameSession::reseed() {
    rng_.setSeed(seedSource_());
}

NewTaskResult GameSession::newTask(GameHost& host) {
    if (!mayRun(GameCommand::newTask)) return refused<NewTaskResult>();
    endHintMarking();
    NewTaskResult result;
    Task task;
    if (levels_.range().everyLevel()) {
        task = generateTask(rng_, riddles_);
    } else {
        RatedTask rated = levels_.next(rng_, riddles_);
        task = std::move(rated.task);
        result.level = rated.rating;
    }
    task_ = std::move(task.givens);
    host.showStatus("");
    work_ = freshWorkField();
    history_.clear();
    hintStages_ = {};
    result.riddleLines = std::move(task.riddleLines);
    return result;
}

EntryResult GameSession::commitEntry(bool onBoard, int column, int row, const std::string& text,
                                     bool inputControl, GameHost& host,
                                     const std::function<void()>& accepted) {
    if (!mayRun(GameCommand::entry)) return refused<EntryResult>();
    if (accepted) accepted();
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

EditResult GameSession::giveCandidates(GameHost& host) {
    if (!mayRun(GameCommand::giveCandidates)) return refused<EditResult>();
    endHintMarking();
    EditResult result;
    result.changed = changeWorkField([this] { giveCandidateHint(work_); });
    host.refreshBoard();
    return result;
}

// The fill grid is this call's own: a second command handled while this one waits for the search
// or for its box solves a grid of its own and cannot change what this one reveals. The command is
// busy until its reveal, since a task started from the events handled after the search would
// otherwise receive a cell of the old task's solution.
SolverResult GameSession::fillOneCell(GameHost& host) {
    if (!mayRun(GameCommand::fillOneCell)) return refused<SolverResult>();
    endHintMarking();
    SolverResult result;
    {
        const BusyScope untilRevealed(*this, host);
        CellGrid fill;
        copyWithoutCandidates(work_, fill);
        result.outcome = host.runSearch(fill, SearchParams::fillCell()).outcome;
        if (result.outcome == SearchOutcome::noPuzzle)
            host.showMessage("Kein Sudoku-Rätsel!");
        else if (result.outcome == SearchOutcome::finished)
            host.settleAfterSearch();
        else if (result.outcome != SearchOutcome::aborted)
            return result;  // the search has shown its error
        if (result.outcome != SearchOutcome::aborted)
            result.changed = changeWorkField([&] { revealOneCell(fill, work_, rng_); });
    }
    host.refreshBoard();
    return result;
}

SolverResult GameSession::solveProblem(GameHost& host) {
    if (!mayRun(GameCommand::solveProblem)) return refused<SolverResult>();
    endHintMarking();
    CellGrid solution;
    copyWithoutCandidates(work_, solution);
    host.refreshBoard();
    SolverResult result;
    {
        const BusyScope untilSolved(*this, host);
        result.outcome = host.runSearch(solution, SearchParams::solveProblem()).outcome;
    }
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

EditResult GameSession::undo() {
    if (!mayRun(GameCommand::undo)) return refused<EditResult>();
    endHintMarking();
    const CellGrid before = work_;
    if (!history_.undo(work_)) return {};
    EditResult result;
    result.changed = differingCells(before, work_);
    changed(result.changed);
    return result;
}

EditResult GameSession::redo() {
    if (!mayRun(GameCommand::redo)) return refused<EditResult>();
    endHintMarking();
    const CellGrid before = work_;
    if (!history_.redo(work_)) return {};
    EditResult result;
    result.changed = differingCells(before, work_);
    changed(result.changed);
    return result;
}

HintResult GameSession::nextHint() {
    if (!mayRun(GameCommand::hint)) return refused<HintResult>();
    HintStep step = hintStages_.press(task_, work_);
    marking_ = std::move(step.marking);
    HintResult result;
    result.text = std::move(step.text);
    result.brief = std::move(step.brief);
    return result;
}

// Runs one command's change of the work field and keeps it as one step of the history.
ChangedCells GameSession::changeWorkField(const std::function<void()>& change) {
    const CellGrid before = work_;
    change();
    history_.record(before, work_);
    ChangedCells cells = differingCells(before, work_);
    changed(cells);
    return cells;
}

// The stages compare the boards as well, but a change and its undo give the same board back: the
// hint must still start over, since the player has moved since the last press.
void GameSession::changed(const ChangedCells& cells) {
    if (!cells.empty()) hintStages_ = {};
}
