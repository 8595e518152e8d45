#include "solver/search.h"

#include <array>
#include <bit>
#include <optional>
#include <string_view>

#include "grid/text.h"
#include "solver/solver_state.h"

// How the search works.
//
// Each step sweeps the cells column by column against the row, column and box sets of the digit
// grid, storing every cell's candidates; an open cell with a single candidate is filled at
// once and its three unit sets updated, so the cells after it in the same sweep already see the
// new digit. A step that fills nothing and is not done guesses: the open cell with the fewest
// candidates (the first in sweep order on a tie) gets its lowest candidate, and a branch point
// keeps the grid from before the guess together with the cell's candidates. The fewest candidates
// go first because a wrong guess there is found soonest. A dead end (an open cell without
// candidates) goes back to the latest branch point that still has a candidate left.
//
// The branch point of a fresh guess keeps the candidate it placed, so on the first return to it
// the same digit is placed again on the same grid and fails again: the first candidate of every
// guessed cell is tried twice. The reported step counts, and the catalogue's difficulty figures,
// count the steps of exactly this search.
//
// Step 0 and every progress interval after it write the grid back into the target, show the
// progress text and let the host handle pending events; that is the only moment the abort flag
// can change, and the done test of the next step reads it.

namespace {

constexpr int kCells = 81;
constexpr int kBranchPoints = 81;

// The digits present in every row, column and box. The search keeps them up to date as it places
// digits and saves them with each branch point, so they always equal what a rebuild from the grid
// would give at the start of a step.
struct UnitSets {
    std::array<std::uint16_t, 9> rows;
    std::array<std::uint16_t, 9> columns;
    std::array<std::uint16_t, 9> boxes;

    void add(int column, int row, std::uint16_t bit) {
        columns[column] |= bit;
        rows[row] |= bit;
        boxes[boxOf(column, row)] |= bit;
    }
};

struct BranchPoint {
    int cell;
    DigitSet working;
    DigitGrid digits;
    UnitSets sets;
};

// Loads the target: blanks and control characters around a text are dropped, "0" is an open cell.
// Returns the conversion error of the first text that is no digit, column first.
std::optional<std::string> loadDigits(const CellGrid& target, DigitGrid& digits, bool& anyDigit) {
    anyDigit = false;
    for (int i = 0; i < kCells; ++i) {
        const std::string_view text = trimControl(target.cell(sweepColumn(i), sweepRow(i)));
        digits[i] = 0;
        if (text.empty()) continue;
        if (text.size() != 1 || text[0] < '0' || text[0] > '9') return notAWholeNumberMessage(text);
        digits[i] = static_cast<std::uint8_t>(text[0] - '0');
        anyDigit = anyDigit || digits[i] != 0;
    }
    return std::nullopt;
}

void writeBack(const DigitGrid& digits, CellGrid& target) {
    static constexpr std::array<std::string_view, 10> kTexts = {"",  "1", "2", "3", "4",
                                                                "5", "6", "7", "8", "9"};
    for (int i = 0; i < kCells; ++i)
        target.setCell(sweepColumn(i), sweepRow(i), kTexts[digits[i]]);
}

// One sweep over the cells, column first: stores every cell's candidates and fills each open cell
// that has a single one at once, so the cells after it see the new digit. The sets of the current
// column and stack live in locals while their cells are visited.
struct SweepResult {
    bool changed = false;
    bool anyCandidate = false;
};

SweepResult sweep(DigitGrid& digits, UnitSets& sets, std::array<DigitSet, kCells>& candidates) {
    SweepResult result;
    std::uint16_t seen = 0;
    const auto visit = [&](int cell, int row, std::uint16_t& column, std::uint16_t& box) {
        std::uint16_t free = kAllDigits & static_cast<std::uint16_t>(~(column | sets.rows[row] | box));
        if (digits[cell] == 0 && free != 0 && (free & (free - 1)) == 0) {
            digits[cell] = static_cast<std::uint8_t>(std::countr_zero(free));
            column |= free;
            sets.rows[row] |= free;
            box |= free;
            free = 0;
            result.changed = true;
        }
        candidates[cell] = DigitSet::fromBits(free);
        seen |= free;
    };
    for (int stack = 0; stack < 3; ++stack) {
        std::uint16_t top = sets.boxes[stack], middle = sets.boxes[stack + 3], bottom = sets.boxes[stack + 6];
        for (int column = 3 * stack; column < 3 * stack + 3; ++column) {
            std::uint16_t columnSet = sets.columns[column];
            const int first = column * 9;
            for (int row = 0; row < 3; ++row)
                visit(first + row, row, columnSet, top);
            for (int row = 3; row < 6; ++row)
                visit(first + row, row, columnSet, middle);
            for (int row = 6; row < 9; ++row)
                visit(first + row, row, columnSet, bottom);
            sets.columns[column] = columnSet;
        }
        sets.boxes[stack] = top;
        sets.boxes[stack + 3] = middle;
        sets.boxes[stack + 6] = bottom;
    }
    result.anyCandidate = seen != 0;
    return result;
}

// The open cell with the fewest candidates, the first in sweep order on a tie; a cell with all
// nine is never taken. A dead end (no candidate) cannot be beaten, so the scan stops there.
int chooseCell(const DigitGrid& digits, const std::array<DigitSet, kCells>& candidates) {
    int chosen = -1;
    int best = 9;
    for (int cell = 0; cell < kCells; ++cell) {
        if (digits[cell] != 0) continue;
        const int count = candidates[cell].count();
        if (count < best) {
            chosen = cell;
            best = count;
            if (best == 0) break;
        }
    }
    return chosen;
}

}  // namespace

SearchParams SearchParams::fillCell() {
    return {200, " Problem wird analysiert, Abbruch mit dem Schalter! {}", " "};
}

SearchParams SearchParams::solveProblem() {
    return {1000, " Computerlösung nach {} Schritten", " Lösung gefunden ({} Schritte)"};
}

std::string withStepCount(const std::string& text, std::uint32_t steps) {
    std::string result = text;
    if (const auto at = result.find("{}"); at != std::string::npos)
        result.replace(at, 2, std::to_string(steps));
    return result;
}

SearchResult search(CellGrid& target, const SearchParams& params, SearchHost& host) {
    SolverState state;
    DigitGrid& digits = state.digits;
    bool anyDigit = false;
    if (const auto error = loadDigits(target, digits, anyDigit)) {
        host.showError(*error);
        return {SearchOutcome::notANumber, 0};
    }
    // Without any digit no cell could ever be chosen for a guess.
    if (!anyDigit) return {SearchOutcome::noPuzzle, 0};

    host.clearAbort();
    if (state.hasDuplicate()) {
        host.showStatus(" Fehlerhaftes Problem!");
        host.showError("Das Problem enthält Fehler!");
        return {SearchOutcome::faulty, 0};
    }

    UnitSets sets;
    for (int i = 0; i < 9; ++i) {
        sets.rows[i] = state.rowSets[i].bits();
        sets.columns[i] = state.columnSets[i].bits();
        sets.boxes[i] = state.boxSets[i].bits();
    }
    std::array<DigitSet, kCells>& candidates = state.candidates;
    std::array<BranchPoint, kBranchPoints + 1> branchPoints;  // numbered 1 to 81
    int depth = 1;                                            // the next free branch point
    std::uint32_t step = 0;
    for (;;) {
        const SweepResult swept = sweep(digits, sets, candidates);
        const bool done = !swept.anyCandidate || host.abortRequested();

        if (!swept.changed && !done) {
            // Some open cell always shares a unit with a digit here, so a cell is always chosen.
            int chosen = chooseCell(digits, candidates);
            DigitSet working = candidates[chosen];
            int digit = candidates[chosen].takeLowest();
            while (digit == 0 && depth > 1) {
                const BranchPoint& back = branchPoints[--depth];
                chosen = back.cell;
                digits = back.digits;
                sets = back.sets;
                working = back.working;
                digit = working.takeLowest();
            }
            if (digit == 0) {
                host.showStatus(" Keine Lösung gefunden!");
                host.showError("Konnte keine Lösung finden!");
                return {SearchOutcome::noSolution, step};
            }
            branchPoints[depth] = {chosen, working, digits, sets};
            if (depth < kBranchPoints) ++depth;
            digits[chosen] = static_cast<std::uint8_t>(digit);
            sets.add(sweepColumn(chosen), sweepRow(chosen), DigitSet::bit(digit));
        }

        if (step % params.progressInterval == 0) {
            writeBack(digits, target);
            host.showStatus(withStepCount(params.progressText, step));
            host.processPendingEvents();
        }
        ++step;
        if (done) break;
    }

    const bool aborted = host.abortRequested();
    host.showStatus(aborted ? std::string(" Berechnung abgebrochen!")
                            : withStepCount(params.finishText, step));
    writeBack(digits, target);
    return {aborted ? SearchOutcome::aborted : SearchOutcome::finished, step};
}

std::string_view outcomeName(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::noPuzzle:
            return "no-puzzle";
        case SearchOutcome::notANumber:
            return "not-a-number";
        case SearchOutcome::faulty:
            return "faulty";
        case SearchOutcome::noSolution:
            return "no-solution";
        case SearchOutcome::finished:
            return "finished";
        case SearchOutcome::aborted:
            return "aborted";
    }
    return "unknown";
}
