#include "solver/solver_state.h"

bool SolverState::hasDuplicate() {
    rowSets = {};
    columnSets = {};
    boxSets = {};
    bool duplicate = false;
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 9; ++row) {
            const int digit = digits[column * 9 + row];
            if (digit == 0) continue;
            for (DigitSet* unit : {&rowSets[row], &columnSets[column], &boxSets[boxOf(column, row)]}) {
                if (unit->contains(digit))
                    duplicate = true;
                else
                    unit->add(digit);
            }
        }
    }
    return duplicate;
}
