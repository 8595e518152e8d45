// The ten techniques of the logical solver, easiest first: four that place a digit and six that
// remove candidates. Each works on the candidates the grid holds, plain or already reduced.
#pragma once

#include <array>
#include <cstdint>

#include "logic/logic_grid.h"

namespace logic {

// The level of each technique is its rank in difficulty; a grid none of them moves on needs guessing.
enum Level : int {
    kLastFreeCell = 1,    // a unit with one open cell
    kHiddenSingleInBox,   // a missing digit with one candidate cell in its box
    kHiddenSingleInLine,  // the same in a row or column
    kNakedSingle,         // a cell with one candidate
    kBoxLineReduction,    // pointing and claiming
    kNakedPair,
    kHiddenPair,
    kNakedTriple,
    kHiddenTriple,
    kXWing,  // rows and columns
    kGuessing,
};
constexpr int kLastPlacingLevel = kNakedSingle;

// What a placing technique found for a cell; level 0 when none found it.
struct Placement {
    std::uint8_t digit = 0;
    std::uint8_t level = 0;
    std::uint8_t unit = 0;  // where it was found; kCellUnit for a naked single
};
using Placements = std::array<Placement, kCells>;

// Every cell the placing techniques fill. For a cell found several ways the lowest level wins and,
// within one level, the first unit in the order box, row, column. Returns the lowest level found,
// 0 when none places anything.
int findPlacements(const LogicGrid& grid, Placements& placements);

// One pass of the removing technique of `level` (kBoxLineReduction to kXWing) over all units.
// Returns true when it removed a candidate.
bool applyRemovingTechnique(LogicGrid& grid, int level);

// Applies the removing techniques of the levels kBoxLineReduction to `level` over and over until
// none of them removes anything more.
void reduceCandidates(LogicGrid& grid, int level);

// The name players know, as the hints use it: "versteckter Einer", "nacktes Paar", "Probieren".
const char* techniqueName(int level);

}  // namespace logic
