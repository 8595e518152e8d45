#include "tests/support/solution_counter.h"

namespace {

bool allowed(const std::array<int, 81>& g, int cell, int digit) {
    const int row = cell / 9, column = cell % 9;
    for (int i = 0; i < 9; ++i) {
        if (g[row * 9 + i] == digit || g[i * 9 + column] == digit) return false;
        const int r = row / 3 * 3 + i / 3, c = column / 3 * 3 + i % 3;
        if (g[r * 9 + c] == digit) return false;
    }
    return true;
}

void count(std::array<int, 81>& g, int limit, int& found) {
    int best = -1, bestOptions = 10;
    for (int cell = 0; cell < 81 && bestOptions > 1; ++cell) {
        if (g[cell] != 0) continue;
        int options = 0;
        for (int d = 1; d <= 9; ++d) options += allowed(g, cell, d) ? 1 : 0;
        if (options < bestOptions) best = cell, bestOptions = options;
    }
    if (best < 0) {
        ++found;
        return;
    }
    for (int d = 1; d <= 9 && found < limit; ++d) {
        if (!allowed(g, best, d)) continue;
        g[best] = d;
        count(g, limit, found);
        g[best] = 0;
    }
}

}  // namespace

int countSolutions(const std::array<int, 81>& rowFirstDigits, int limit) {
    std::array<int, 81> g = rowFirstDigits;
    for (int cell = 0; cell < 81; ++cell) {
        if (g[cell] == 0) continue;
        const int d = g[cell];
        g[cell] = 0;
        const bool ok = allowed(g, cell, d);
        g[cell] = d;
        if (!ok) return 0;
    }
    int found = 0;
    count(g, limit, found);
    return found;
}
