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
#include "levels/level_draw.h"
#include "logic/hint_stages.h"
#include "rules/rule_check.h"
#include "solver/search.h"
#include "task/lcg.h"
#include "task/riddle_grades.h"

// The cells of the work field a command changed, as CellGrid indices, in reading order
// (`differingCells`).
using ChangedCells = std::vector<int>;

// Every command of the session, for the rule of what may run while it is busy. The window's own
// commands ("Abbruch", printing, the check boxes, "Arbeitsblätter…", closing) touch no grid of the
// session; the window decides about them by busy() alone.
enum class GameCommand {
    newTask,         // "Neue Aufgabe"
    entry,           // the entry popup's commit, Delete on the board; the window opens the popup by it
    giveCandidates,  // "Hilfe geben"
    fillOneCell,     // "Feld ausfüllen"
    solveProblem,    // "Problem lösen"
    undo,            // Ctrl+Z
    redo,            // Ctrl+Y, Ctrl+Shift+Z
    hint,            // Ctrl+T
};

// What a command does while the session is busy.
enum class WhileBusy {
    runs,     // at once, on top of what is running
    refused,  // not at all: the command returns `refused` and changes nothing
};

// The busy rule, in one place: see the table in game_session.cpp.
WhileBusy whileBusy(GameCommand command);

// Said when a command is refused because the session is busy.
inline constexpr const char* kBusyRefusal = "Nicht während einer Berechnung";

struct EditResult {
    bool refused = false;
    ChangedCells changed;
};

struct NewTaskResult {
    bool refused = false;
    std::vector<std::string> riddleLines;
    int level = 0;  // the task's level when a level is chosen, 0 otherwise
};

struct EntryResult {
    bool refused = false;
    ChangedCells changed;
    // The input control's result, when it ran.
    bool checked = false;
    RuleCheck check{RuleVerdict::open, {}, {}};
};

struct SolverResult {
    SearchOutcome outcome = SearchOutcome::aborted;
    ChangedCells changed;  // empty after an abort or an error
    bool refused = false;
};

struct HintResult {
    bool refused = false;
    std::string text;   // the whole text, for the ear
    std::string brief;  // what the status line shows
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

    // True while a command has handed control to its host before its write to the work field is
    // done: a search of "Problem lösen" runs, or "Feld ausfüllen" has not yet revealed its cell.
    // Events handled meanwhile (the search's progress reports, the events after a search, a box)
    // may start other commands: whileBusy() says which.
    bool busy() const { return busyDepth_ > 0; }
    // Whether `command` may run now. Each command asks it itself; the window asks only to enable its
    // controls and before it opens the entry popup, which is no command of the session.
    bool mayRun(GameCommand command) const { return !busy() || whileBusy(command) != WhileBusy::refused; }

    // "Neue Aufgabe": the next task from the catalogues, the status line cleared, every cell full of
    // candidates, the history forgotten. Returns the riddle list's lines.
    NewTaskResult newTask(GameHost& host);

    // Which levels "Neue Aufgabe" draws from now on: every level at first, as the plain generator
    // does; a chosen range draws from the catalogue and the bank, no puzzle twice before all are used.
    void setLevelRange(LevelRange range) { levels_ = LevelDraw(range); }
    LevelRange levelRange() const { return levels_.range(); }

    // Which riddles "Neue Aufgabe" uses from now on ("Rätsel bis Klasse …"); every riddle at first.
    void setRiddleChoice(const RiddleChoice& choice) { riddles_ = choice; }
    const RiddleChoice& riddleChoice() const { return riddles_; }

    // The entry popup's commit: once the busy rule lets it run, `accepted` (the window closes its
    // popup there); then writes `text` into the cell (column, row, from 0) as one undo step, or
    // nothing when `onBoard` is false; repaints; runs the input control when `inputControl` is set,
    // which can end the commit (a conflict, or an entry that is no number); repaints again.
    EntryResult commitEntry(bool onBoard, int column, int row, const std::string& text, bool inputControl,
                            GameHost& host, const std::function<void()>& accepted = {});

    // "Hilfe geben": the open cells get their candidates, as one undo step; repaints.
    EditResult giveCandidates(GameHost& host);

    // "Feld ausfüllen": solves a copy of the work field without candidates and reveals one random
    // cell of its solution. After an abort the work field stays as it was, since the partial grid
    // holds guesses; after an error of the search nothing more happens.
    SolverResult fillOneCell(GameHost& host);

    // "Problem lösen": solves a copy of the work field without candidates and, when it finishes,
    // puts the whole solution into the work field.
    SolverResult solveProblem(GameHost& host);

    // Undo and redo of the work field's changes. No cells when there was nothing to take back.
    EditResult undo();
    EditResult redo();

    // Ctrl+T: the hint's text for one press (a little more with each press while the board stays
    // as it was: any change of the work field or the task, one taken back included, starts over).
    HintResult nextHint();
    // What the board marks of the last hint press; empty once any other command ran since, or after
    // endHintMarking().
    const logic::HintMarking& hintMarking() const { return marking_; }
    // A press elsewhere in the window: the hint is no longer the last thing that happened.
    void endHintMarking() { marking_ = {}; }

private:
    class BusyScope;

    ChangedCells changeWorkField(const std::function<void()>& change);
    // After any change of the grids: the hint starts again at its first stage.
    void changed(const ChangedCells& cells);

    CellGrid task_;  // the givens: one digit or "" per cell
    CellGrid work_;  // what the board shows: entries and candidate strings
    EditHistory history_;
    HintStages hintStages_;
    logic::HintMarking marking_;
    SeedSource seedSource_;
    Lcg rng_;
    RiddleChoice riddles_;
    LevelDraw levels_{LevelRange{}};
    int busyDepth_ = 0;  // nested commands each count
};
