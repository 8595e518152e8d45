#include "grid/cell_grid.h"

#include "grid/text.h"

void copyWithoutCandidates(const CellGrid& from, CellGrid& to) {
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = from.at(i);
        to.setAt(i, characterCount(text) >= 2 ? std::string() : text);
    }
}

std::string cellLabel(int column, int row) {
    return {static_cast<char>('A' + row), static_cast<char>('1' + column)};
}
