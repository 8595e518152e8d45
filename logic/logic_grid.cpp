/*
 * Converts boards between the text of a work field and arrays of digits and candidates, and
 * answers simple questions about them. Both ways in, from a work field and from bare digits, set
 * the digits first and then derive the candidates from them by the same function. Two constant
 * tables carry the work, one from unit to cells and one from cell to units, and they must agree on
 * the numbering: boxes, then rows, then columns.
 */
#include "logic/logic_grid.h"

namespace logic {

const std::array<std::array<std::uint8_t, 9>, kUnits> kUnitCells = [] {
    std::array<std::array<std::uint8_t, 9>, kUnits> units{};
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 9; ++k) {
            // The first bracket is the row, the rest the column: box 4 with k = 5 gives row 4,
            // column 5, cell 41.
            units[i][k] = static_cast<std::uint8_t>((i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3);
            units[kFirstRowUnit + i][k] = static_cast<std::uint8_t>(i * 9 + k);
            units[kFirstColumnUnit + i][k] = static_cast<std::uint8_t>(k * 9 + i);
        }
    }
    return units;
}();

// Worked out from each cell's own position, not from kUnitCells: cell 41 gets the units 4, 13 and
// 23.
const std::array<std::array<std::uint8_t, 3>, kCells> kCellUnits = [] {
    std::array<std::array<std::uint8_t, 3>, kCells> units{};
    for (int cell = 0; cell < kCells; ++cell)
        units[cell] = {static_cast<std::uint8_t>(boxOf(cell)),
                       static_cast<std::uint8_t>(kFirstRowUnit + rowOf(cell)),
                       static_cast<std::uint8_t>(kFirstColumnUnit + columnOf(cell))};
    return units;
}();

CellGrid workFieldOf(const LogicGrid& grid) {
    CellGrid work;
    for (int cell = 0; cell < kCells; ++cell)
        if (grid.digits[cell] != 0)
            work.setCell(columnOf(cell), rowOf(cell), std::to_string(grid.digits[cell]));
    return work;
}

LogicGrid readLogicGrid(const CellGrid& work) {
    LogicGrid grid;
    for (int cell = 0; cell < kCells; ++cell) {
        const std::string& text = work.cell(columnOf(cell), rowOf(cell));
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            grid.digits[cell] = static_cast<std::uint8_t>(text[0] - '0');
    }
    setPlainCandidates(grid);
    return grid;
}

LogicGrid logicGridOf(const GridDigits& digits) {
    LogicGrid grid;
    grid.digits = digits;
    setPlainCandidates(grid);
    return grid;
}

// Needs the digits in place and overwrites whatever candidates were there, strikes included. The
// first pass gathers each unit's digits, so the second needs only three lookups a cell.
void setPlainCandidates(LogicGrid& grid) {
    std::array<DigitMask, kUnits> placed{};
    for (int cell = 0; cell < kCells; ++cell)
        if (grid.digits[cell] != 0)
            for (const int unit : kCellUnits[cell])
                placed[unit] |= DigitSet::bit(grid.digits[cell]);
    for (int cell = 0; cell < kCells; ++cell) {
        const auto& units = kCellUnits[cell];
        grid.candidates[cell] =
            grid.digits[cell] != 0
                ? 0
                : static_cast<DigitMask>(kAllDigits &
                                         ~(placed[units[0]] | placed[units[1]] | placed[units[2]]));
    }
}

bool hasRepeatedDigit(const LogicGrid& grid) {
    for (const auto& cells : kUnitCells) {
        DigitMask seen = 0;
        for (const int cell : cells) {
            const int digit = grid.digits[cell];
            // Several open cells in a unit would otherwise count as a repeated 0.
            if (digit == 0) continue;
            if (seen & DigitSet::bit(digit)) return true;
            seen |= DigitSet::bit(digit);
        }
    }
    return false;
}

bool isFull(const LogicGrid& grid) {
    for (const std::uint8_t digit : grid.digits)
        if (digit == 0) return false;
    return true;
}

std::string cellName(int cell) {
    return cellLabel(columnOf(cell), rowOf(cell));
}

// Each test relies on the ones before it: unit 20 passes the first two and becomes columnName(2).
// `cell` matters only for kCellUnit.
std::string unitName(int unit, int cell) {
    if (unit < kFirstRowUnit) return blockName(unit);
    if (unit < kFirstColumnUnit) return rowName(unit - kFirstRowUnit);
    if (unit < kCellUnit) return columnName(unit - kFirstColumnUnit);
    return "Feld " + cellName(cell);
}

}  // namespace logic
