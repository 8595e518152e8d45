#include "grid/cell_content.h"

#include "grid/text.h"

namespace {

constexpr unsigned kAllNineBits = 0x3FEu;

}  // namespace

unsigned candidateDigitBits(std::string_view text) {
    unsigned bits = 0;
    for (const char ch : text)
        if (ch >= '1' && ch <= '9') bits |= 1u << (ch - '0');
    return bits;
}

std::string spokenCellContent(std::string_view workCell) {
    if (isCountedCell(workCell)) return std::string(workCell);
    const unsigned candidates = candidateDigitBits(workCell);
    // "", a blank, no digit 1 to 9, or the untouched nine
    if (isSingleCharacter(workCell) || candidates == 0 || candidates == kAllNineBits) return "leer";
    std::string spoken = "Kandidaten";
    for (char digit = '1'; digit <= '9'; ++digit)
        if (candidates >> (digit - '0') & 1u) spoken += {' ', digit};
    return spoken;
}

bool isOpenCell(std::string_view workCell) {
    return !isCountedCell(workCell);
}

int nextOpenCell(const CellGrid& workField, int from, bool forward) {
    const int step = forward ? 1 : CellGrid::kCells - 1;
    for (int k = 1; k <= CellGrid::kCells; ++k) {
        const int cell = (from + k * step) % CellGrid::kCells;
        if (isOpenCell(workField.at(cell))) return cell;
    }
    return -1;
}

std::string spokenCellName(const CellGrid& taskGrid, const CellGrid& workField, int column, int row) {
    std::string name = cellLabel(column, row) + ' ' + spokenCellContent(workField.cell(column, row));
    if (!taskGrid.cell(column, row).empty()) name += ", Aufgabe";
    return name;
}
