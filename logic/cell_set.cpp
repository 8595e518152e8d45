/*
 * Derives two lookups from the units: the cells each cell sees, worked out once at start-up, and
 * the conjugate partners of one digit, read afresh from the candidates at each call.
 */
#include "logic/cell_set.h"

namespace logic {

const std::array<CellSet, kCells> kPeers = [] {
    std::array<CellSet, kCells> peers{};
    for (int a = 0; a < kCells; ++a)
        for (int b = 0; b < kCells; ++b)
            if (a != b && (rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b)))
                peers[a].add(b);
    return peers;
}();

Partners conjugatePartners(const LogicGrid& grid, int digit) {
    Partners partners;
    for (auto& byUnit : partners)
        byUnit.fill(-1);
    for (int unit = 0; unit < kUnits; ++unit) {
        int first = -1, second = -1, count = 0;
        for (const int cell : kUnitCells[unit])
            if (grid.candidates[cell] >> digit & 1u) {
                (count == 0 ? first : second) = cell;
                ++count;
            }
        // One holder leaves second at -1, no valid index; a third would have overwritten second.
        if (count != 2) continue;
        // A cell lies in one unit of each kind, so no slot is written twice; a pair sharing box
        // and row fills slots 0 and 1 alike.
        const int kind = unit < kFirstRowUnit ? 0 : unit < kFirstColumnUnit ? 1 : 2;
        partners[first][kind] = static_cast<std::int8_t>(second);
        partners[second][kind] = static_cast<std::int8_t>(first);
    }
    return partners;
}

}  // namespace logic
