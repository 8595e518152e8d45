// "Hilfe geben": fills the open cells of the work field with the digits still possible there.
#pragma once

#include "grid/cell_grid.h"

// One pass in place, column 0 to 8 and within each column row 0 to 8. An open cell ("", " " or
// two or more characters) gets the digits that no entry of its row, column or box holds, in
// ascending order; it keeps its text when no digit is left. Entries are never written and only
// their digits 1 to 9 rule anything out. A cell left with one candidate becomes an entry at once,
// so the cells visited after it already see it.
void giveCandidateHint(CellGrid& work);
