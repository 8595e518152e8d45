// Fuzzes the backtracking search with arbitrary grids of one-character texts, capped at about
// 20 000 steps through its host's abort flag, since some grids run for 10^9 steps.
//
// Input: byte 0 picks the progress interval and the abort flag's value before the search;
// the next 81 bytes are the cells, row A first (missing ones are empty). A byte from 0xF8 up is a
// text that is no number; every other byte is an open cell ("", "0", blanks and control
// characters) or a digit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "grid/cell_grid.h"
#include "solver/search.h"
#include "solver/search_host.h"
#include "tests/support/solution_counter.h"

namespace {

constexpr std::uint32_t kStepCap = 20000;
// Guesses the independent counter may spend on one grid; a grid it cannot decide within them goes unchecked.
constexpr int kFinderBudget = 20000;
// The two commands' intervals, and two small ones that move the abort to other phases of a step
// while keeping the write-backs at the reports affordable.
constexpr std::array<std::uint32_t, 4> kIntervals = {7, 13, 200, 1000};

const std::array<std::string, 26> kOpenOrDigit = {
    "",     "",  "",  "",  "",  "",  "",  "",  "",  "", "", "", "0", " ", "\t", std::string(1, '\0'),
    "\x1f", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::array<std::string, 8> kNoNumber = {"x", ".", "ä", "€", "\xff", "-", "+", "\x7f"};

SearchParams paramsWith(std::uint32_t interval) {
    return {interval, "{}", "fertig {}"};
}

// Records what the search shows and raises the abort flag at the first progress report of at
// least kStepCap steps; the progress text is the bare step count.
class CappedHost : public SearchHost {
public:
    explicit CappedHost(bool abort) : abort_(abort) {}

    void showStatus(std::string_view text) override { statusLines.emplace_back(text); }
    void showError(std::string_view text) override { errors.emplace_back(text); }
    void processPendingEvents() override {
        if (std::stoul(statusLines.back()) >= kStepCap && !abort_) abort_ = raised = true;
    }
    bool abortRequested() const override { return abort_; }
    void clearAbort() override { abort_ = false; }

    std::vector<std::string> statusLines;
    std::vector<std::string> errors;
    bool raised = false;

private:
    bool abort_;
};

struct Run {
    SearchResult result;
    CellGrid grid;
    CappedHost host;
};

Run runSearch(const CellGrid& problem, std::uint32_t interval, bool abort) {
    Run run{{}, problem, CappedHost(abort)};
    run.result = search(run.grid, paramsWith(interval), run.host);
    return run;
}

// What the load must find, worked out from the one-character texts alone: the first text (column
// first) that is neither empty, nor a blank or control character, nor a digit; and whether any
// cell holds a digit 1 to 9.
struct Expected {
    std::string notANumber;
    bool anyDigit = false;
};

Expected expectedLoad(const CellGrid& problem) {
    Expected expected;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = problem.cell(i / 9, i % 9);  // column first, as the search reads
        if (text.empty() || (text.size() == 1 && static_cast<unsigned char>(text[0]) <= 32)) continue;
        if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
            expected.notANumber = text;
            return expected;
        }
        expected.anyDigit = expected.anyDigit || text[0] != '0';
    }
    return expected;
}

std::array<int, CellGrid::kCells> rowFirstDigits(const CellGrid& grid) {
    std::array<int, CellGrid::kCells> digits{};
    for (int row = 0; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column)
            digits[row * 9 + column] = digitOf(grid.cell(column, row));
    return digits;
}

// A grid the search wrote: every cell "" or a digit, no conflict, every digit of the problem kept.
void checkWrittenGrid(const CellGrid& problem, const CellGrid& grid, bool complete) {
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = grid.at(i);
        require(complete ? digitOf(text) != 0 : (text.empty() || digitOf(text) != 0),
                complete ? "a finished grid holds a digit 1 to 9 in every cell"
                         : "a written cell is \"\" or a digit");
        const int given = digitOf(problem.at(i));
        require(given == 0 || digitOf(text) == given, "the search keeps every digit of the problem");
    }
    require(conflictFree(grid), "a written grid has no digit twice in a row, column or box");
}

// The progress reports come at step 0 and every interval after it, up to the last step run.
void checkProgress(const Run& run, std::uint32_t interval, std::string_view finalText) {
    const std::vector<std::string>& lines = run.host.statusLines;
    const std::uint32_t steps = run.result.steps;
    const std::size_t reports = steps == 0 ? 0 : (steps - 1) / interval + 1;
    require(lines.size() == reports + 1, "one progress report per interval, then the final text");
    for (std::size_t k = 0; k < reports; ++k)
        require(lines[k] == std::to_string(k * interval), "a progress report shows the steps done so far");
    require(lines.back() == finalText, "the final status text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint32_t interval = kIntervals[data[0] & 3];
    const bool abortBefore = (data[0] & 4) != 0;
    CellGrid problem;
    for (std::size_t k = 0; k < CellGrid::kCells && k + 1 < size; ++k) {
        const std::uint8_t byte = data[k + 1];
        const std::string& text =
            byte >= 0xF8 ? kNoNumber[byte - 0xF8] : kOpenOrDigit[byte % kOpenOrDigit.size()];
        problem.setCell(static_cast<int>(k % 9), static_cast<int>(k / 9), text);
    }

    const Run run = runSearch(problem, interval, abortBefore);
    const Run again = runSearch(problem, interval, abortBefore);
    require(run.result.outcome == again.result.outcome && run.result.steps == again.result.steps &&
                run.grid == again.grid && run.host.statusLines == again.host.statusLines &&
                run.host.errors == again.host.errors,
            "the same grid gives the same outcome, steps, texts and grid twice");

    const Expected expected = expectedLoad(problem);
    const SearchOutcome outcome = run.result.outcome;
    const std::uint32_t steps = run.result.steps;
    const CappedHost& host = run.host;
    if (!expected.notANumber.empty()) {
        require(outcome == SearchOutcome::notANumber, "a text that is no digit stops the load");
        require(host.errors ==
                    std::vector<std::string>{"'" + expected.notANumber + "' ist kein gültiger Integerwert"},
                "the conversion error names the first text that is no digit, column first");
    } else if (!expected.anyDigit) {
        require(outcome == SearchOutcome::noPuzzle, "a grid without a digit 1 to 9 is no puzzle");
        require(host.errors.empty(), "no puzzle shows no error");
    } else if (!conflictFree(problem)) {
        require(outcome == SearchOutcome::faulty, "a digit twice in one unit is a faulty problem");
        require(host.statusLines == std::vector<std::string>{" Fehlerhaftes Problem!"} &&
                    host.errors == std::vector<std::string>{"Das Problem enthält Fehler!"},
                "a faulty problem's status text and error box");
    } else {
        require(outcome == SearchOutcome::finished || outcome == SearchOutcome::noSolution ||
                    outcome == SearchOutcome::aborted,
                "a sound problem is searched");
    }

    // The first report at or past the cap raises the flag; the step after it ends the search.
    const std::uint32_t capReport = (kStepCap + interval - 1) / interval * interval;
    switch (outcome) {
        case SearchOutcome::notANumber:
        case SearchOutcome::noPuzzle:
            require(steps == 0 && run.grid == problem && host.statusLines.empty(),
                    "a grid that is not loaded stays unchanged, with no status text and no step");
            require(host.abortRequested() == abortBefore, "a grid that is not loaded keeps the abort flag");
            break;
        case SearchOutcome::faulty:
            require(steps == 0 && run.grid == problem, "a faulty problem stays unchanged, with no step");
            require(!host.abortRequested(), "a search past its load clears the abort flag");
            break;
        case SearchOutcome::finished:
            require(!host.raised && steps >= 1 && steps <= capReport, "a search finishes before the cap");
            checkWrittenGrid(problem, run.grid, true);
            checkProgress(run, interval, withStepCount(paramsWith(interval).finishText, steps));
            break;
        case SearchOutcome::aborted:
            require(host.raised && (steps == capReport + 1 || steps == capReport + 2),
                    "only the cap aborts, at the step after its report");
            checkWrittenGrid(problem, run.grid, false);
            checkProgress(run, interval, " Berechnung abgebrochen!");
            break;
        case SearchOutcome::noSolution:
            require(!host.raised && steps <= capReport, "a dead end is found before the cap");
            require(host.errors == std::vector<std::string>{"Konnte keine Lösung finden!"},
                    "no solution shows its error box");
            checkProgress(run, interval, " Keine Lösung gefunden!");
            require(countSolutions(rowFirstDigits(problem), 1, kFinderBudget) != 1,
                    "a grid without a solution has none");
            if (steps == 0)
                require(run.grid == problem, "a dead end in the first step leaves the problem");
            else
                checkWrittenGrid(problem, run.grid, false);
            break;
    }
    return 0;
}
