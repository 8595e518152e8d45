// One game in the window, without the window: the task grid, the work field, its undo history, the
// hint stages and the random generator, and every command of the game in the order of its steps.
// The window gathers a command's input, calls it here and shows what comes back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_host.h"
#include "grid/cell_grid.h"
#include "grid/edit_history.h"
#include "logic/hint_stages.h"
#include "rules/rule_check.h"
#include "solver/search.h"
#include "task/lcg.h"
#include "task/riddle_grades.h"

// The cells of the work field a command changed, as CellGrid indices, in reading order
// (`differingCells`).
using ChangedCells = std::vector<int>;

struct EntryResult {
    ChangedCells changed;
    // The input control's result, when it ran.
    bool checked = false;
    RuleCheck check{RuleVerdict::open, {}, {}};
};

struct SolverResult {
    SearchOutcome outcome;
    ChangedCells changed;  // empty after an abort or an error
};

class GameSession {
public:
    // Where the generator's seed comes from each time the window is activated.
    using SeedSource = std::function<std::uint32_t()>;

    // Seeds once from the source, so a game that is never reseeded still makes fresh tasks.
    explicit GameSession(SeedSource seedSource);

    const CellGrid& taskGrid() const { return task_; }
    const CellGrid& workField() const { return work_; }
    bool givensAnswered() const;

    // A fresh seed from the source; the window does this each time it is activated.
    void reseed();
    // A seed drawn from the same source, for whatever else the window makes at random (worksheets).
    std::uint32_t drawSeed() const { return seedSource_(); }

    // "Neue Aufgabe": the next task from the catalogues, the status line cleared, every cell full of
    // candidates, the history forgotten. Returns the riddle list's lines.
    std::vector<std::string> newTask(GameHost& host);

    // Which riddles "Neue Aufgabe" uses from now on ("Rätsel bis Klasse …"); every riddle at first.
    void setRiddleChoice(const RiddleChoice& choice) { riddles_ = choice; }
    const RiddleChoice& riddleChoice() const { return riddles_; }

    // The entry popup's commit: writes `text` into the cell (column, row, from 0) as one undo step,
    // or nothing when `onBoard` is false; repaints; runs the input control when `inputControl` is
    // set, which can end the commit (a conflict, or an entry that is no number); repaints again.
    EntryResult commitEntry(bool onBoard, int column, int row, const std::string& text, bool inputControl,
                            GameHost& host);

    // "Hilfe geben": the open cells get their candidates, as one undo step; repaints.
    ChangedCells giveCandidates(GameHost& host);

    // "Feld ausfüllen": solves a copy of the work field without candidates and reveals one random
    // cell of its solution. After an abort the work field stays as it was, since the partial grid
    // holds guesses; after an error of the search nothing more happens.
    SolverResult fillOneCell(GameHost& host);

    // "Problem lösen": solves a copy of the work field without candidates and, when it finishes,
    // puts the whole solution into the work field.
    SolverResult solveProblem(GameHost& host);

    // Undo and redo of the work field's changes. Empty when there was nothing to take back.
    ChangedCells undo();
    ChangedCells redo();

    // Ctrl+T: the hint's text for one press (a little more with each press while the board stays).
    std::string nextHint();
    // What the board marks of the last hint press; empty once any other command ran since, or after
    // endHintMarking().
    const logic::HintMarking& hintMarking() const { return marking_; }
    // A press elsewhere in the window: the hint is no longer the last thing that happened.
    void endHintMarking() { marking_ = {}; }

private:
    ChangedCells changeWorkField(const std::function<void()>& change);

    CellGrid task_;  // the givens: one digit or "" per cell
    CellGrid work_;  // what the board shows: entries and candidate strings
    EditHistory history_;
    HintStages hintStages_;
    logic::HintMarking marking_;
    SeedSource seedSource_;
    Lcg rng_;
    RiddleChoice riddles_;
};
