#include "solver/search.h"

#include <gtest/gtest.h>

#include <vector>

#include "grid/grid_line.h"
#include "tests/support/recording_host.h"

namespace {

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string withCell(std::string line, int index, char c) {
    line[static_cast<std::size_t>(index)] = c;
    return line;
}

std::string onlyCell(int index, char c) {
    return withCell(std::string(81, '.'), index, c);
}

class SearchTest : public testing::Test {
protected:
    SearchResult solve(const std::string& line, const SearchParams& params = SearchParams::solveProblem()) {
        grid = parseGridLine(line).value();
        return search(grid, params, host);
    }
    std::string result() const { return gridLine(grid); }

    CellGrid grid;
    RecordingHost host;
};

struct StepCase {
    const char* name;
    std::string problem;
    std::uint32_t steps;
    std::string rowA;  // first nine characters of the result
};

TEST_F(SearchTest, KnownStepCountsAndGrids) {
    const StepCase cases[] = {
        {"complete grid", kSolved, 1, "534678912"},
        {"single open cell", withCell(kSolved, 40, '.'), 1, "534678912"},
        {"only A1 = 1", onlyCell(0, '1'), 66, "147286359"},
        {"only E5 = 5", onlyCell(40, '5'), 75, "251794638"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        const SearchResult r = solve(c.problem);
        EXPECT_EQ(r.outcome, SearchOutcome::finished);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(result().substr(0, 9), c.rowA);
        EXPECT_EQ(host.statusLines().back(), " Lösung gefunden (" + std::to_string(c.steps) + " Schritte)");
        EXPECT_TRUE(host.errors().empty());
    }
}

// Row A holds 1 to 8 and B9 holds 9: A9 has no candidate and there is nothing to go back to.
const std::string kDeadAtOnce =
    "12345678."
    "........9" +
    std::string(63, '.');
// Row A holds 1 to 7, G8 and D9 hold 8: step 0 fills A8 with 9, step 1 finds A9 without candidates.
const std::string kDeadAfterOneStep = "1234567.." + std::string(18, '.') + "........8" +
                                      std::string(18, '.') + ".......8." + std::string(18, '.');

TEST_F(SearchTest, RefusesADigitTwiceInOneUnit) {
    const std::string boxTwice = withCell(withCell(std::string(81, '.'), 0, '5'), 11, '5');     // A1 and B3
    const std::string columnTwice = withCell(withCell(std::string(81, '.'), 4, '2'), 76, '2');  // A5 and I5
    for (const std::string& problem : {boxTwice, columnTwice}) {
        host = RecordingHost();
        host.requestAbort();
        const SearchResult r = solve(problem);
        EXPECT_EQ(r.outcome, SearchOutcome::faulty);
        EXPECT_EQ(r.steps, 0u);
        EXPECT_EQ(result(), problem) << "the problem stays";
        EXPECT_EQ(host.statusLines(), std::vector<std::string>{" Fehlerhaftes Problem!"});
        EXPECT_EQ(host.errors(), std::vector<std::string>{"Das Problem enthält Fehler!"});
        EXPECT_FALSE(host.abortRequested()) << "a search past its load clears the abort flag";
    }
}

TEST_F(SearchTest, NoSolutionKeepsTheLastReportedGrid) {
    struct Case {
        const char* name;
        std::string problem;
        std::uint32_t steps;
        std::string grid;
    } const cases[] = {
        {"dead end before the first report", kDeadAtOnce, 0, kDeadAtOnce},
        {"dead end after one report", kDeadAfterOneStep, 1, withCell(kDeadAfterOneStep, 7, '9')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        const SearchResult r = solve(c.problem);
        EXPECT_EQ(r.outcome, SearchOutcome::noSolution);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(result(), c.grid);
        EXPECT_EQ(host.statusLines().back(), " Keine Lösung gefunden!");
        EXPECT_EQ(host.errors(), std::vector<std::string>{"Konnte keine Lösung finden!"});
    }
}

TEST_F(SearchTest, NoPuzzleTouchesNothing) {
    for (const std::string& problem : {std::string(81, '.'), std::string(81, ' '), std::string(81, '0')}) {
        host = RecordingHost();
        host.requestAbort();
        const SearchResult r = solve(problem);
        EXPECT_EQ(r.outcome, SearchOutcome::noPuzzle);
        EXPECT_EQ(r.steps, 0u);
        EXPECT_EQ(result(), problem);
        EXPECT_TRUE(host.statusLines().empty());
        EXPECT_TRUE(host.errors().empty());
        EXPECT_TRUE(host.abortRequested()) << "the abort flag keeps its value";
    }
}

TEST_F(SearchTest, FirstNonDigitInColumnOrderStopsTheLoad) {
    // Column first: 'x' at B1 (column 1) is read before 'y' at A2 (column 2).
    const std::string problem = withCell(withCell(withCell(std::string(81, '.'), 1, 'y'), 9, 'x'), 0, '3');
    host.requestAbort();
    const SearchResult r = solve(problem);
    EXPECT_EQ(r.outcome, SearchOutcome::notANumber);
    EXPECT_EQ(host.errors(), std::vector<std::string>{"'x' ist kein gültiger Integerwert"});
    EXPECT_TRUE(host.statusLines().empty());
    EXPECT_TRUE(host.abortRequested());
    EXPECT_EQ(result(), problem);
}

TEST_F(SearchTest, ZerosAndBlanksAreOpenCells) {
    std::string problem = withCell(withCell(kSolved, 0, '0'), 40, ' ');
    const SearchResult r = solve(problem);
    EXPECT_EQ(r.outcome, SearchOutcome::finished);
    EXPECT_EQ(result(), kSolved);
}

TEST_F(SearchTest, ReportsProgressAtStepZeroAndEveryInterval) {
    const SearchParams every10{10, " Computerlösung nach {} Schritten", " Lösung gefunden ({} Schritte)"};
    const SearchResult r = solve(onlyCell(0, '1'), every10);
    EXPECT_EQ(r.steps, 66u);
    std::vector<std::string> expected;
    for (int n = 0; n <= 60; n += 10)
        expected.push_back(" Computerlösung nach " + std::to_string(n) + " Schritten");
    expected.push_back(" Lösung gefunden (66 Schritte)");
    EXPECT_EQ(host.statusLines(), expected);
    EXPECT_EQ(host.processEventsCalls(), 7);
}

TEST_F(SearchTest, FillCellTexts) {
    solve(onlyCell(0, '1'), SearchParams::fillCell());
    const std::vector<std::string> expected = {" Problem wird analysiert, Abbruch mit dem Schalter! 0", " "};
    EXPECT_EQ(host.statusLines(), expected) << "66 steps: only step 0 reports at an interval of 200";
}

TEST_F(SearchTest, AbortEndsAfterTheNextSweep) {
    const SearchParams every10{10, "progress {}", "finished {}"};
    host.abortAtStatus("progress 20");
    const SearchResult r = solve(onlyCell(0, '1'), every10);
    EXPECT_EQ(r.outcome, SearchOutcome::aborted);
    EXPECT_EQ(r.steps, 22u);
    EXPECT_EQ(host.statusLines().back(), " Berechnung abgebrochen!");
    EXPECT_NE(result(), onlyCell(0, '1')) << "the partial grid is written back";

    host = RecordingHost();
    host.abortAtStatus("progress 0");
    const SearchResult complete = solve(kSolved, every10);
    EXPECT_EQ(complete.outcome, SearchOutcome::aborted) << "the flag is read at the end too";
    EXPECT_EQ(complete.steps, 1u);
}

TEST_F(SearchTest, NestedSearchClearsTheSharedAbortFlag) {
    const SearchParams every10{10, "outer {}", "done {}"};
    bool nested = false;
    host.onProcessEvents([&] {
        if (nested || host.statusLines().back() != "outer 10") return;
        nested = true;
        host.requestAbort();
        CellGrid other = parseGridLine(kSolved).value();
        EXPECT_EQ(search(other, SearchParams::solveProblem(), host).outcome, SearchOutcome::finished);
    });
    const SearchResult r = solve(onlyCell(0, '1'), every10);
    EXPECT_TRUE(nested);
    EXPECT_EQ(r.outcome, SearchOutcome::finished);
    EXPECT_EQ(r.steps, 66u);
}

}  // namespace
