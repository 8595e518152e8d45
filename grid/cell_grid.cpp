#include "grid/cell_grid.h"

#include "grid/text.h"

void copyWithoutCandidates(const CellGrid& from, CellGrid& to) {
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const std::string& text = from.at(i);
        to.setAt(i, characterCount(text) >= 2 ? std::string() : text);
    }
}

std::vector<int> differingCells(const CellGrid& before, const CellGrid& after) {
    std::vector<int> changed;
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (before.at(i) != after.at(i)) changed.push_back(i);
    return changed;
}

std::string cellLabel(int column, int row) {
    return {static_cast<char>('A' + row), static_cast<char>('1' + column)};
}

std::string rowName(int row) {
    return std::string("Zeile ") + static_cast<char>('A' + row);
}

std::string columnName(int column) {
    return "Spalte " + std::to_string(column + 1);
}

std::string blockName(int box) {
    return "Block " + std::to_string(box + 1);
}

GridDigits givenDigits(const CellGrid& givens) {
    GridDigits digits{};
    for (int i = 0; i < CellGrid::kCells; ++i)
        if (!givens.at(i).empty())
            digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(givens.at(i)[0] - '0');
    return digits;
}
