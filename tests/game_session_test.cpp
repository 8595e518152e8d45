#include "game/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "grid/grid_line.h"
#include "levels/level_draw.h"
#include "logic/hint_stages.h"
#include "solver/search.h"
#include "task/lcg.h"
#include "task/task_generator.h"
#include "tests/support/recording_host.h"

namespace {

// A game host that writes every step of a command into one log, in the order the steps happen.
class StepLog : public GameHost {
public:
    void showStatus(std::string_view text) override { log.push_back("status:" + std::string(text)); }
    void showError(std::string_view text) override { log.push_back("error:" + std::string(text)); }
    void processPendingEvents() override {
        if (onProgress) onProgress();
    }
    bool abortRequested() const override { return abort; }
    void clearAbort() override { abort = false; }
    void showMessage(std::string_view text) override { log.push_back("message:" + std::string(text)); }
    void refreshBoard() override { log.push_back("refresh"); }
    void settleAfterSearch() override {
        log.push_back("settle");
        if (onSettle) std::exchange(onSettle, {})();
    }
    SearchResult runSearch(CellGrid& target, const SearchParams& params) override {
        log.push_back("search");
        return search(target, params, *this);
    }

    std::vector<std::string> log;
    bool abort = false;
    std::function<void()> onProgress;
    std::function<void()> onSettle;
};

std::vector<std::string> withoutStatus(const std::vector<std::string>& log) {
    std::vector<std::string> steps;
    for (const std::string& step : log)
        if (!step.starts_with("status:")) steps.push_back(step);
    return steps;
}

// The search takes 2987 steps here: progress reports for either command (three for "Problem lösen",
// fifteen for "Feld ausfüllen"), and milliseconds however often a test solves it.
const std::string kSearchedGrid =
    "9..21.5....7.3.1..8..7........3....6.6.....72.85.6....6....94..2.4.....1...1.....";

CellGrid solved(CellGrid grid) {
    NullSearchHost quiet;
    EXPECT_EQ(search(grid, SearchParams::solveProblem(), quiet).outcome, SearchOutcome::finished);
    return grid;
}

// A session whose work field holds `line` as entries, typed in cell by cell without the input
// control, I9 last.
GameSession sessionWith(const std::string& line, StepLog& host, std::uint32_t seed = 1) {
    GameSession session([seed] { return seed; });
    const CellGrid grid = *parseGridLine(line);
    session.newTask(host);
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row)
            session.commitEntry(true, column, row, grid.cell(column, row), false, host);
    host.log.clear();
    return session;
}

TEST(GameSession, NewTaskIsTheGeneratorsTaskWithAFreshWorkField) {
    StepLog host;
    GameSession session([] { return 1u; });
    Lcg rng(1);
    const Task expected = generateTask(rng);
    EXPECT_EQ(session.newTask(host).riddleLines, expected.riddleLines);
    EXPECT_EQ(session.taskGrid(), expected.givens);
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_EQ(host.log, std::vector<std::string>{"status:"});
    // Each new task continues the same generator; a reseed starts it from the source again.
    const std::vector<std::string> second = session.newTask(host).riddleLines;
    EXPECT_NE(second, expected.riddleLines);
    session.reseed();
    EXPECT_EQ(session.newTask(host).riddleLines, expected.riddleLines);
}

TEST(GameSession, NewTaskKeepsToTheRiddleChoice) {
    StepLog host;
    GameSession session([] { return 4u; });
    RiddleChoice second;
    second.highestGrade = 2;
    session.setRiddleChoice(second);
    Lcg rng(4);
    EXPECT_EQ(session.newTask(host).riddleLines, generateTask(rng, second).riddleLines);
    EXPECT_EQ(session.riddleChoice(), second);
    // Back to every riddle: the next task is drawn as without a choice.
    session.setRiddleChoice({});
    EXPECT_EQ(session.newTask(host).riddleLines, generateTask(rng).riddleLines);
}

// A chosen level: the tasks of a draw by level from the session's generator, with their level told;
// every level again: the plain generator's tasks, no level told.
TEST(GameSession, NewTaskKeepsToTheChosenLevels) {
    StepLog host;
    GameSession session([] { return 9u; });
    const LevelRange mittel{6, 9};
    session.setLevelRange(mittel);
    EXPECT_EQ(session.levelRange().lowest, 6);
    Lcg rng(9);
    LevelDraw draw(mittel);
    for (int k = 0; k < 3; ++k) {
        const RatedTask expected = draw.next(rng);
        const NewTaskResult task = session.newTask(host);
        EXPECT_EQ(task.riddleLines, expected.task.riddleLines);
        EXPECT_EQ(task.level, expected.rating);
        EXPECT_TRUE(mittel.contains(task.level)) << task.level;
    }
    session.setLevelRange({});
    const NewTaskResult plain = session.newTask(host);
    EXPECT_EQ(plain.riddleLines, generateTask(rng).riddleLines);
    EXPECT_EQ(plain.level, 0);
}

TEST(GameSession, CommitRunsTheInputControlBetweenTwoRepaints) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, std::string>> entries;  // column of row A, text
        std::vector<std::string> lastLog;
    };
    const std::vector<Case> cases = {
        {"open", {{0, "5"}}, {"refresh", "status:", "refresh"}},
        {"conflict", {{0, "5"}, {1, "5"}}, {"refresh", "status:Fehlerhafte Zahl im Arbeitsfeld!"}},
        {"no number", {{0, "x"}}, {"refresh", "status:", "error:'x' ist kein gültiger Integerwert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepLog host;
        GameSession session([] { return 1u; });
        session.newTask(host);
        EntryResult result;
        for (const auto& [column, text] : c.entries) {
            host.log.clear();
            result = session.commitEntry(true, column, 0, text, true, host);
        }
        EXPECT_EQ(host.log, c.lastLog);
        EXPECT_EQ(result.changed, std::vector<int>{CellGrid::index(c.entries.back().first, 0)});
        EXPECT_EQ(session.workField().cell(c.entries.back().first, 0), c.entries.back().second);
    }
}

TEST(GameSession, CommitOffTheBoardOrWithoutInputControlChangesOnlyWhatItShould) {
    StepLog host;
    GameSession session([] { return 1u; });
    session.newTask(host);
    host.log.clear();
    const EntryResult off =
        session.commitEntry(false, 0, 0, "5", true, host, [&] { host.log.push_back("accepted"); });
    EXPECT_TRUE(off.changed.empty());
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_EQ(host.log, (std::vector<std::string>{"accepted", "refresh", "status:", "refresh"}))
        << "the window's step comes first, before anything is written or shown";
    host.log.clear();
    const EntryResult unchecked = session.commitEntry(true, 2, 3, "7", false, host);
    EXPECT_FALSE(unchecked.checked);
    EXPECT_EQ(host.log, (std::vector<std::string>{"refresh", "refresh"}));
}

TEST(GameSession, UndoAndRedoWalkEveryChangeOfTheWorkField) {
    StepLog host;
    GameSession session([] { return 1u; });
    session.newTask(host);
    session.commitEntry(true, 4, 4, "7", false, host);
    const CellGrid afterEntry = session.workField();
    const ChangedCells hinted = session.giveCandidates(host).changed;
    EXPECT_FALSE(hinted.empty());
    EXPECT_EQ(session.undo().changed, hinted);
    EXPECT_EQ(session.workField(), afterEntry);
    EXPECT_EQ(session.undo().changed, std::vector<int>{CellGrid::index(4, 4)});
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_TRUE(session.undo().changed.empty()) << "the new task is where the history starts";
    EXPECT_EQ(session.redo().changed, std::vector<int>{CellGrid::index(4, 4)});
    EXPECT_EQ(session.workField(), afterEntry);
    session.newTask(host);
    EXPECT_TRUE(session.undo().changed.empty());
}

TEST(GameSession, SolveProblemPutsTheSolutionIntoTheWorkField) {
    StepLog host;
    GameSession session = sessionWith(kSearchedGrid, host);
    const SolverResult result = session.solveProblem(host);
    EXPECT_EQ(result.outcome, SearchOutcome::finished);
    EXPECT_EQ(session.workField(), solved(*parseGridLine(kSearchedGrid)));
    EXPECT_EQ(withoutStatus(host.log),
              (std::vector<std::string>{"refresh", "search", "refresh", "settle", "refresh"}));
    EXPECT_EQ(result.changed.size(), static_cast<std::size_t>(std::ranges::count(kSearchedGrid, '.')));
    EXPECT_EQ(session.undo().changed, result.changed) << "the solution is one step";
}

TEST(GameSession, SolverCommandsOnAnEmptyBoardShowTheirNoPuzzleMessage) {
    StepLog host;
    GameSession session([] { return 1u; });
    session.newTask(host);
    host.log.clear();
    EXPECT_EQ(session.solveProblem(host).outcome, SearchOutcome::noPuzzle);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"refresh", "search",
                                        "message:Kein Sudoku-Rätsel im rechten Lösungsfeld!", "refresh"}));
    host.log.clear();
    EXPECT_EQ(session.fillOneCell(host).outcome, SearchOutcome::noPuzzle);
    EXPECT_EQ(host.log, (std::vector<std::string>{"search", "message:Kein Sudoku-Rätsel!", "refresh"}));
}

TEST(GameSession, AnAbortedSearchLeavesTheWorkFieldAsItWas) {
    StepLog host;
    GameSession session = sessionWith(kSearchedGrid, host);
    const CellGrid before = session.workField();
    host.onProgress = [&] { host.abort = true; };
    for (SolverResult result : {session.fillOneCell(host), session.solveProblem(host)}) {
        EXPECT_EQ(result.outcome, SearchOutcome::aborted);
        EXPECT_TRUE(result.changed.empty());
        EXPECT_EQ(session.workField(), before);
    }
    EXPECT_EQ(session.undo().changed, std::vector<int>{80}) << "the last step is the last entry typed";
}

// "Feld ausfüllen" handles events after its search; another "Feld ausfüllen" aborted there must
// not change what the first one reveals.
TEST(GameSession, FillRevealsItsOwnSolutionWhatEverRunsWhileItWaits) {
    const CellGrid solution = solved(*parseGridLine(kSearchedGrid));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        StepLog host;
        GameSession session = sessionWith(kSearchedGrid, host, seed);
        SolverResult nested{SearchOutcome::finished, {}};
        host.onSettle = [&] {
            host.onProgress = [&] { host.abort = true; };
            nested = session.fillOneCell(host);
            host.onProgress = {};
        };
        const SolverResult outer = session.fillOneCell(host);
        ASSERT_EQ(nested.outcome, SearchOutcome::aborted);
        ASSERT_EQ(outer.outcome, SearchOutcome::finished);
        ASSERT_EQ(outer.changed.size(), 1u);
        const int cell = outer.changed.front();
        EXPECT_EQ(session.workField().at(cell), solution.at(cell));
    }
}

// The commands the busy rule refuses, each reporting whether it was refused.
std::vector<std::pair<const char*, std::function<bool()>>> refusableCommands(GameSession& session,
                                                                             StepLog& host) {
    return {
        {"new task", [&] { return session.newTask(host).refused; }},
        // The window's step before the write (closing its popup) is not taken either.
        {"entry",
         [&] {
             return session.commitEntry(true, 0, 0, "5", true, host, [&] { host.log.push_back("accepted"); })
                 .refused;
         }},
        {"entry off the board", [&] { return session.commitEntry(false, 0, 0, "", true, host).refused; }},
        {"candidates", [&] { return session.giveCandidates(host).refused; }},
        {"undo", [&] { return session.undo().refused; }},
        {"redo", [&] { return session.redo().refused; }},
        {"hint", [&] { return session.nextHint().refused; }},
    };
}

// Where a command waits (a search's progress report, the events after "Feld ausfüllen"'s search),
// every refused command returns at once: no step of it reaches the host, the grids stay, and the
// waiting command's result lands on the board it was computed for.
TEST(GameSession, WhileACommandWaitsTheRefusedCommandsChangeNothing) {
    const CellGrid solution = solved(*parseGridLine(kSearchedGrid));
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "fill one cell" : "solve");
        StepLog host;
        GameSession session = sessionWith(kSearchedGrid, host);
        const CellGrid task = session.taskGrid();
        const CellGrid work = session.workField();
        int tried = 0;
        const auto tryAll = [&] {
            ASSERT_TRUE(session.busy());
            const std::size_t logged = host.log.size();
            for (const auto& [name, command] : refusableCommands(session, host)) {
                SCOPED_TRACE(name);
                EXPECT_TRUE(command());
                EXPECT_EQ(session.taskGrid(), task);
                EXPECT_EQ(session.workField(), work);
                EXPECT_EQ(host.log.size(), logged);
                ++tried;
            }
        };
        bool reported = false;
        host.onProgress = [&] {
            if (!std::exchange(reported, true)) tryAll();  // at the first report only
        };
        if (fill) host.onSettle = tryAll;  // "Problem lösen" has written its solution by then
        const SolverResult result = fill ? session.fillOneCell(host) : session.solveProblem(host);
        EXPECT_EQ(result.outcome, SearchOutcome::finished);
        EXPECT_EQ(tried, static_cast<int>(refusableCommands(session, host).size()) * (fill ? 2 : 1));
        EXPECT_FALSE(session.busy());
        for (const int cell : result.changed)
            EXPECT_EQ(session.workField().at(cell), solution.at(cell));
        EXPECT_EQ(session.undo().changed, result.changed) << "runs again, and takes back the command";
    }
}

// "Feld ausfüllen" stays busy until its reveal, so that nothing handled after its search can put
// another task beneath it; "Problem lösen" has written the solution before its events are handled.
TEST(GameSession, FillIsBusyUntilItsRevealSolveUntilItsSolutionIsWritten) {
    StepLog host;
    GameSession session = sessionWith(kSearchedGrid, host);
    std::vector<bool> busyAtSettle;
    host.onSettle = [&] { busyAtSettle.push_back(session.busy()); };
    EXPECT_FALSE(session.busy());
    session.fillOneCell(host);
    host.onSettle = [&] { busyAtSettle.push_back(session.busy()); };
    session.solveProblem(host);
    EXPECT_EQ(busyAtSettle, (std::vector<bool>{true, false}));
    EXPECT_FALSE(session.busy());
    EXPECT_FALSE(session.newTask(host).refused);
}

// A solver command started while another one waits for its search runs a whole search of its own,
// writes its result, and leaves the one below it waiting, still busy; the outer one then ends as
// it would have alone. Every digit on the board is the solution's, whichever came first.
TEST(GameSession, ASolverCommandDuringASearchRunsAWholeNestedSearch) {
    const CellGrid solution = solved(*parseGridLine(kSearchedGrid));
    const auto run = [](GameSession& session, StepLog& host, bool fill) {
        return fill ? session.fillOneCell(host) : session.solveProblem(host);
    };
    for (const bool outerFills : {true, false}) {
        for (const bool innerFills : {true, false}) {
            SCOPED_TRACE(std::string(outerFills ? "fill" : "solve") + " around " +
                         (innerFills ? "fill" : "solve"));
            StepLog host;
            GameSession session = sessionWith(kSearchedGrid, host);
            SolverResult inner;
            bool busyAfterInner = false;
            bool started = false;
            host.onProgress = [&] {
                if (std::exchange(started, true)) return;  // one nested command, at the first report
                inner = run(session, host, innerFills);
                busyAfterInner = session.busy();
            };
            const SolverResult outer = run(session, host, outerFills);
            EXPECT_EQ(inner.outcome, SearchOutcome::finished);
            EXPECT_FALSE(inner.refused);
            EXPECT_FALSE(inner.changed.empty());
            EXPECT_TRUE(busyAfterInner);
            EXPECT_EQ(outer.outcome, SearchOutcome::finished);
            EXPECT_FALSE(session.busy());
            for (int cell = 0; cell < 81; ++cell) {
                if (session.workField().at(cell).size() == 1) {
                    EXPECT_EQ(session.workField().at(cell), solution.at(cell)) << cell;
                }
            }
            if (!outerFills) {
                EXPECT_EQ(session.workField(), solution);
            }
        }
    }
}

void answerTheGivens(GameSession& session, StepLog& host) {
    session.newTask(host);
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 9; ++row)
            if (const std::string& given = session.taskGrid().cell(column, row); !given.empty())
                session.commitEntry(true, column, row, given, false, host);
}

// The hint says a little more with each press while the board stays; a change and its undo give the
// same board back, but the player has moved since, so the hint starts over.
TEST(GameSession, TheHintStartsOverAfterAnyChangeTakenBackOrNot) {
    StepLog host;
    GameSession session([] { return 1u; });
    int open = -1;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"entry", [&] { session.commitEntry(true, open % 9, open / 9, "5", false, host); }},
        {"entry taken back",
         [&] {
             session.commitEntry(true, open % 9, open / 9, "5", false, host);
             session.undo();
         }},
        {"candidates taken back and done again",
         [&] {
             session.giveCandidates(host);
             session.undo();
             session.redo();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        answerTheGivens(session, host);
        open = 0;
        while (!session.taskGrid().at(open).empty())
            ++open;
        const std::string first = session.nextHint().text;
        const std::string second = session.nextHint().text;
        ASSERT_NE(first, second);
        change();
        EXPECT_EQ(session.nextHint().text, hintText(session.taskGrid(), session.workField(), 1));
    }
}

}  // namespace

TEST(GameSession, TheHintMarkingLastsUntilAnyOtherCommand) {
    StepLog host;
    GameSession session([] { return 1u; });
    const auto answerGivens = [&] { answerTheGivens(session, host); };
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"entry", [&] { session.commitEntry(true, 0, 0, session.workField().cell(0, 0), false, host); }},
        {"entry off the board", [&] { session.commitEntry(false, 0, 0, "", false, host); }},
        {"candidates", [&] { session.giveCandidates(host); }},
        {"undo", [&] { session.undo(); }},
        {"redo", [&] { session.redo(); }},
        {"fill one cell", [&] { session.fillOneCell(host); }},
        {"solve", [&] { session.solveProblem(host); }},
        {"new task", [&] { session.newTask(host); }},
        {"press elsewhere", [&] { session.endHintMarking(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        answerGivens();
        EXPECT_TRUE(session.hintMarking().empty());
        session.nextHint();
        EXPECT_EQ(session.hintMarking().kind, logic::MarkingKind::unit);
        session.nextHint();
        EXPECT_EQ(session.hintMarking().kind, logic::MarkingKind::pattern);
        EXPECT_FALSE(session.hintMarking().cells.empty());
        command();
        EXPECT_TRUE(session.hintMarking().empty());
    }
}
