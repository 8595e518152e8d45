#include "game/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/grid_line.h"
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

const std::string kHardGrid =
    ".8..3...5.6.87...2.3.6..9..14.....3...97.........9.4.........5.....8...74.8..3...";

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
    EXPECT_EQ(session.newTask(host), expected.riddleLines);
    EXPECT_EQ(session.taskGrid(), expected.givens);
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_EQ(host.log, std::vector<std::string>{"status:"});
    // Each new task continues the same generator; a reseed starts it from the source again.
    const std::vector<std::string> second = session.newTask(host);
    EXPECT_NE(second, expected.riddleLines);
    session.reseed();
    EXPECT_EQ(session.newTask(host), expected.riddleLines);
}

TEST(GameSession, NewTaskKeepsToTheRiddleChoice) {
    StepLog host;
    GameSession session([] { return 4u; });
    RiddleChoice second;
    second.highestGrade = 2;
    session.setRiddleChoice(second);
    Lcg rng(4);
    EXPECT_EQ(session.newTask(host), generateTask(rng, second).riddleLines);
    EXPECT_EQ(session.riddleChoice(), second);
    // Back to every riddle: the next task is drawn as without a choice.
    session.setRiddleChoice({});
    EXPECT_EQ(session.newTask(host), generateTask(rng).riddleLines);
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
    const EntryResult off = session.commitEntry(false, 0, 0, "5", true, host);
    EXPECT_TRUE(off.changed.empty());
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_EQ(host.log, (std::vector<std::string>{"refresh", "status:", "refresh"}));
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
    const ChangedCells hinted = session.giveCandidates(host);
    EXPECT_FALSE(hinted.empty());
    EXPECT_EQ(session.undo(), hinted);
    EXPECT_EQ(session.workField(), afterEntry);
    EXPECT_EQ(session.undo(), std::vector<int>{CellGrid::index(4, 4)});
    EXPECT_EQ(session.workField(), freshWorkField());
    EXPECT_TRUE(session.undo().empty()) << "the new task is where the history starts";
    EXPECT_EQ(session.redo(), std::vector<int>{CellGrid::index(4, 4)});
    EXPECT_EQ(session.workField(), afterEntry);
    session.newTask(host);
    EXPECT_TRUE(session.undo().empty());
}

TEST(GameSession, SolveProblemPutsTheSolutionIntoTheWorkField) {
    StepLog host;
    GameSession session = sessionWith(kHardGrid, host);
    const SolverResult result = session.solveProblem(host);
    EXPECT_EQ(result.outcome, SearchOutcome::finished);
    EXPECT_EQ(session.workField(), solved(*parseGridLine(kHardGrid)));
    EXPECT_EQ(withoutStatus(host.log),
              (std::vector<std::string>{"refresh", "search", "refresh", "settle", "refresh"}));
    EXPECT_EQ(result.changed.size(), static_cast<std::size_t>(std::ranges::count(kHardGrid, '.')));
    EXPECT_EQ(session.undo(), result.changed) << "the solution is one step";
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
    GameSession session = sessionWith(kHardGrid, host);
    const CellGrid before = session.workField();
    host.onProgress = [&] { host.abort = true; };
    for (SolverResult result : {session.fillOneCell(host), session.solveProblem(host)}) {
        EXPECT_EQ(result.outcome, SearchOutcome::aborted);
        EXPECT_TRUE(result.changed.empty());
        EXPECT_EQ(session.workField(), before);
    }
    EXPECT_EQ(session.undo(), std::vector<int>{80}) << "the last step is the last entry typed";
}

// "Feld ausfüllen" handles events after its search; another "Feld ausfüllen" aborted there must
// not change what the first one reveals.
TEST(GameSession, FillRevealsItsOwnSolutionWhatEverRunsWhileItWaits) {
    const CellGrid solution = solved(*parseGridLine(kHardGrid));
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        StepLog host;
        GameSession session = sessionWith(kHardGrid, host, seed);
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

}  // namespace

TEST(GameSession, TheHintMarkingLastsUntilAnyOtherCommand) {
    StepLog host;
    GameSession session([] { return 1u; });
    const auto answerGivens = [&] {
        session.newTask(host);
        for (int column = 0; column < 9; ++column)
            for (int row = 0; row < 9; ++row)
                if (const std::string& given = session.taskGrid().cell(column, row); !given.empty())
                    session.commitEntry(true, column, row, given, false, host);
    };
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
