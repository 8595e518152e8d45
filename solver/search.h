// The backtracking search behind "Feld ausfüllen" and "Problem lösen".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grid/cell_grid.h"
#include "solver/search_host.h"

// What distinguishes the two solver commands. In both texts "{}" stands for the step counter.
struct SearchParams {
    std::uint32_t progressInterval;  // at least 1
    std::string progressText;
    std::string finishText;

    static SearchParams fillCell();      // "Feld ausfüllen"
    static SearchParams solveProblem();  // "Problem lösen"
};

enum class SearchOutcome { noPuzzle, notANumber, faulty, noSolution, finished, aborted };

// The outcome as one word for scripts ("no-puzzle", "finished", …), as quadrelo-tool prints it.
std::string_view outcomeName(SearchOutcome outcome);

struct SearchResult {
    SearchOutcome outcome;
    std::uint32_t steps;  // the step counter when the search ended
};

// Solves the target grid in place. REQUIRES: every cell text is "" or one character.
// Returns noPuzzle when no cell holds a digit 1 to 9 (target, status and abort flag untouched),
// notANumber after showing the conversion error of the first non-digit cell (column first),
// faulty after reporting a digit twice in one unit (target untouched). A finished or aborted search
// writes its digit grid into the target; one without a solution leaves the last progress report's.
SearchResult search(CellGrid& target, const SearchParams& params, SearchHost& host);

// The status text for `steps`: the text with its "{}" replaced by the decimal count.
std::string withStepCount(const std::string& text, std::uint32_t steps);
