#include "solver/solver_commands.h"

namespace {

constexpr int kRevealAttempts = 101;

}  // namespace

bool revealOneCell(const CellGrid& fill, CellGrid& work, Lcg& rng) {
    for (int attempt = 0; attempt < kRevealAttempts; ++attempt) {
        const int column = static_cast<int>(rng.below(9));
        const int row = static_cast<int>(rng.below(9));
        if (fill.cell(column, row) != work.cell(column, row)) {
            work.setCell(column, row, fill.cell(column, row));
            return true;
        }
    }
    return false;
}
