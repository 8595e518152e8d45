#include "solver/search.h"

#include <array>
#include <optional>

#include "grid/text.h"
#include "solver/solver_state.h"

// How the search works.
//
// Each step rebuilds the row, column and box sets from the digit grid and sweeps the cells column
// by column, storing every cell's candidates; an open cell with a single candidate is filled at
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

struct BranchPoint {
    int cell;
    DigitSet working;
    DigitGrid digits;
};

// Loads the target: blanks and control characters around a text are dropped, "0" is an open cell.
// Returns the conversion error of the first text that is no digit, column first.
std::optional<std::string> loadDigits(const CellGrid& target, DigitGrid& digits, bool& anyDigit) {
    anyDigit = false;
    for (int i = 0; i < kCells; ++i) {
        const std::string_view text = trimControl(target.at(i));
        digits[i] = 0;
        if (text.empty()) continue;
        if (text.size() != 1 || text[0] < '0' || text[0] > '9') return notAWholeNumberMessage(text);
        digits[i] = static_cast<std::uint8_t>(text[0] - '0');
        anyDigit = anyDigit || digits[i] != 0;
    }
    return std::nullopt;
}

void writeBack(const DigitGrid& digits, CellGrid& target) {
    static constexpr std::array<const char*, 10> kTexts = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < kCells; ++i) target.setAt(i, kTexts[digits[i]]);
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
    if (const auto at = result.find("{}"); at != std::string::npos) result.replace(at, 2, std::to_string(steps));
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

    std::array<BranchPoint, kBranchPoints + 1> branchPoints;  // numbered 1 to 81
    int depth = 1;                                             // the next free branch point
    std::uint32_t step = 0;
    for (;;) {
        state.recomputeAllSets();
        std::uint16_t anyCandidate = 0;
        bool changed = false;
        for (int column = 0, cell = 0; column < 9; ++column) {
            for (int row = 0; row < 9; ++row, ++cell) {
                DigitSet candidates = state.cellCandidates(column, row);
                if (digits[cell] == 0 && candidates.count() == 1) {
                    const int digit = candidates.takeLowest();
                    digits[cell] = static_cast<std::uint8_t>(digit);
                    state.boxSets[boxOf(column, row)].add(digit);
                    state.columnSets[column].add(digit);
                    state.rowSets[row].add(digit);
                    changed = true;
                }
                state.candidates[cell] = candidates;
                anyCandidate |= candidates.bits();
            }
        }
        const bool done = anyCandidate == 0 || host.abortRequested();

        if (!changed && !done) {
            int chosen = -1;
            int best = 9;
            for (int cell = 0; cell < kCells; ++cell) {
                if (digits[cell] == 0 && state.candidates[cell].count() < best) {
                    chosen = cell;
                    best = state.candidates[cell].count();
                }
            }
            DigitSet working = state.candidates[chosen];
            int digit = state.candidates[chosen].takeLowest();
            while (digit == 0 && depth > 1) {
                const BranchPoint& back = branchPoints[--depth];
                chosen = back.cell;
                digits = back.digits;
                working = back.working;
                digit = working.takeLowest();
            }
            if (digit == 0) {
                host.showStatus(" Keine Lösung gefunden!");
                host.showError("Konnte keine Lösung finden!");
                return {SearchOutcome::noSolution, step};
            }
            branchPoints[depth] = {chosen, working, digits};
            if (depth < kBranchPoints) ++depth;
            digits[chosen] = static_cast<std::uint8_t>(digit);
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
    host.showStatus(aborted ? std::string(" Berechnung abgebrochen!") : withStepCount(params.finishText, step));
    writeBack(digits, target);
    return {aborted ? SearchOutcome::aborted : SearchOutcome::finished, step};
}
