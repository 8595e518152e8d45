// The rules the board is held to: the input control that runs after each commit, and the test
// that every given of the task has been answered (it enables the solver buttons).
#pragma once

#include <string>
#include <vector>

#include "grid/cell_grid.h"

enum class RuleVerdict {
    open,        // no digit repeats, but some cell is not yet an entry
    conflict,    // a digit occurs twice in a row, column or box
    solved,      // every cell is an entry and no digit repeats
    notANumber,  // an entry that is no digit was reached before any conflict
};

struct RuleCheck {
    RuleVerdict verdict;
    std::string statusText;  // what the status line shows afterwards ("" for open and notANumber)
    std::string errorText;   // the conversion error box's text, for notANumber only
    // For a conflict, for the ear: the digit, its unit and the cells that hold it ("8 doppelt in
    // Zeile A, A3 und A8"), and those cells as CellGrid indices in the unit's order.
    std::string place = {};
    std::vector<int> cells = {};
};

// The input control over the work field. Only entries take part (one character other than a
// blank); each is read as a whole number, the strict way. Units are counted in the order row 0,
// column 0, row 1, column 1, ... row 8, column 8, then the boxes column of boxes first; the first
// unit holding a digit twice ends the check. A "0" is read but counts as no digit.
RuleCheck checkRules(const CellGrid& work);

// For a conflict the ear names where a cell that was just committed clashes, rather than the first
// clash the check found: its digit and the first of its row, column and block that holds the digit
// twice, with the cells ("8 doppelt in Zeile A, A3 und A8"). A conflict that the cell takes no part
// in, and any other verdict, stay as they are.
void nameClashOfCell(const CellGrid& work, int column, int row, RuleCheck& conflict);

// True when every cell of the task that holds a given holds exactly the same text in the work
// field (blanks and length included). True for a task without givens.
bool givensAnswered(const CellGrid& task, const CellGrid& work);
