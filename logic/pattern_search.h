// What the technique files share while they search: handing a finding on, and tracing a chain back
// through the layers of a breadth-first search.
#pragma once

#include <vector>

#include "logic/cell_set.h"
#include "logic/finding.h"

namespace logic {

// Hands a finding that removes something to the sink and notes that the search found one; true when
// the sink wants no more.
inline bool offer(const Finding& finding, const FindingSink& sink, bool& found) {
    if (finding.removals.empty()) return false;
    found = true;
    return sink(finding);
}

// Notes the removal of `digit` from each of `cells` that holds it.
inline void removeFrom(const LogicGrid& grid, Finding& finding, const CellSet& cells, int digit) {
    cells.forEach([&](int cell) { finding.remove(grid, cell, DigitSet::bit(digit)); });
}

// The cells of a chain found at layer `last` of a layer-by-layer search, from its start (layer 0) to
// `end`: previous(layer, cell) names the cell of layer - 1 that led to `cell`.
template <typename Previous>
void traceChain(std::vector<int>& cells, int last, int end, Previous&& previous) {
    cells.assign(static_cast<std::size_t>(last + 1), 0);
    int cell = end;
    for (int layer = last; layer >= 0; --layer) {
        cells[static_cast<std::size_t>(layer)] = cell;
        if (layer > 0) cell = previous(layer, cell);
    }
}

}  // namespace logic
