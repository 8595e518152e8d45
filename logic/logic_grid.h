// The logical solver's view of a board: the placed digits and the candidates of the open cells as
// bit masks, with the 27 units, so the techniques work on fixed-size arrays and never allocate.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "grid/cell_grid.h"
#include "grid/cell_index.h"
#include "solver/digit_set.h"

// Cells are numbered in reading order, as grid/cell_index.h names them: cell = row * 9 + column.
// Units are numbered in the order that breaks ties between them: the boxes 0 to 8 in reading order
// ("Block 1" to "Block 9"), the rows 9 to 17 ("Zeile A" to "Zeile I"), the columns 18 to 26
// ("Spalte 1" to "Spalte 9"). Unit 27 stands for a single cell ("Feld C4").
namespace logic {

constexpr int kCells = 81;
constexpr int kUnits = 27;
constexpr int kFirstRowUnit = 9;
constexpr int kFirstColumnUnit = 18;
constexpr int kCellUnit = 27;

// A set of digits: bit d for digit d, as DigitSet holds them.
using DigitMask = std::uint16_t;
using ::kAllDigits;

struct LogicGrid {
    std::array<std::uint8_t, kCells> digits{};   // 0 for an open cell
    std::array<DigitMask, kCells> candidates{};  // of the open cells; 0 for placed ones

    bool operator==(const LogicGrid&) const = default;
};

using ::boxOf;
using ::columnOf;
using ::rowOf;

// The nine cells of each unit in reading order.
extern const std::array<std::array<std::uint8_t, 9>, kUnits> kUnitCells;
// The box, row and column unit of each cell, in that order.
extern const std::array<std::array<std::uint8_t, 3>, kCells> kCellUnits;

// Member counts by DigitSet's table: the portable build has no popcount instruction.
inline int digitCount(DigitMask mask) {
    return DigitSet::fromBits(mask).count();
}
// The same for a set of a unit's places 0 to 8.
inline int placeCount(std::uint16_t places) {
    return digitCount(static_cast<DigitMask>(places << 1));
}

// Only a text of exactly one digit "1" to "9" is a digit; every other text (candidate strings of the
// player included) is an open cell. The candidates are the plain ones.
LogicGrid readLogicGrid(const CellGrid& work);

// The grid of these digits (0 for an open cell) with the plain candidates.
LogicGrid logicGridOf(const GridDigits& digits);

// The placed digits as a work field: one digit a placed cell, every other cell empty, as a player
// who writes no candidates sees the grid.
CellGrid workFieldOf(const LogicGrid& grid);

// Candidates of every open cell: the digits that no placed digit of its row, column or box holds.
void setPlainCandidates(LogicGrid& grid);

bool hasRepeatedDigit(const LogicGrid& grid);
bool isFull(const LogicGrid& grid);

// "C4" for row C, column 4.
std::string cellName(int cell);
// "Block 5", "Zeile C", "Spalte 4"; the cell unit names the cell: "Feld C4".
std::string unitName(int unit, int cell);

}  // namespace logic
