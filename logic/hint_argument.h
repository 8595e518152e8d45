// The argument of a removing hint: the patterns, in the order a player applies them on the board
// as it stands, that together leave the hint's cell a single. Each pattern stands on the candidates
// the board shows after the removals named before it; the easier ones that must come first are named
// first, and no pattern is named whose removals the cell does not need.
#pragma once

#include <functional>
#include <vector>

#include "logic/finding.h"
#include "logic/logic_grid.h"

namespace logic {

struct ArgumentStep {
    Finding pattern;                          // as the technique found it
    std::vector<Removal> named;               // what of its removals the argument needs (the main step: all)
    std::array<DigitMask, kCells> foundOn{};  // the candidates it was found on, for its text
};

struct Argument {
    int level = 0;  // the minimal level: the hardest technique the argument needs; kGuessing for none
    std::vector<ArgumentStep> steps;
    std::size_t main = 0;  // the step of the minimal level the hint teaches (the last of that level)
    int cell = -1;
    int digit = 0;
    // How the cell becomes a single once the steps are applied: the unit where the digit has no
    // other place (a box, row or column), or kCellUnit where the cell keeps no other candidate.
    int unit = kCellUnit;
};

// On a board without a placeable cell at levels 1 to 4: applies the removing techniques, easiest
// first, until a cell is placeable, and keeps of the patterns applied those the cell needs, for the
// placeable cell whose argument is shortest. Unique rectangles take part only where `oneSolution`,
// asked when the ladder first gets there, says the board's digits have exactly one solution.
// REQUIRES: the board has a solution; no repeated digit.
Argument buildArgument(const LogicGrid& board, const std::function<bool()>& oneSolution);

// The candidates a pattern relies on being gone: those the board held in the pattern's reach and the
// grid it was found on no longer holds. A pattern found again where its reach holds just what it held
// there is the same pattern.
std::array<DigitMask, kCells> supportOf(const Finding& pattern, const LogicGrid& board,
                                        const std::array<DigitMask, kCells>& foundOn);

}  // namespace logic
