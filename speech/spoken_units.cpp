/*
 * Sorts the cells of a CellGrid into placed digits and open cells and joins the labels into German
 * sentences. spokenUnit reaches the nine cells of one unit through cellOfUnit, while
 * spokenOpenCells walks the whole board row by row. Both pass their labels through spokenList, and
 * neither changes the grid or keeps anything between calls.
 */
#include "speech/spoken_units.h"

#include <array>

#include "grid/cell_content.h"

namespace {

// Each digit brings its own leading blank, so the result can follow a word directly; an empty
// result means no digit matched. Slot 0 is not read.
std::string digitList(const std::array<int, 10>& counts, bool (*wanted)(int count)) {
    std::string list;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!wanted(counts[static_cast<std::size_t>(digit)])) continue;
        list += ' ';
        list += static_cast<char>('0' + digit);
    }
    return list;
}

// Column and row of the k-th cell (0 to 8) of a unit.
std::array<int, 2> cellOfUnit(UnitKind kind, int index, int k) {
    switch (kind) {
        case UnitKind::row:
            return {k, index};
        case UnitKind::column:
            return {index, k};
        case UnitKind::block:
            break;
    }
    // Block 4 with k 5 gives column 4 % 3 * 3 + 5 % 3 = 5 and row 4 / 3 * 3 + 5 / 3 = 4.
    return {index % 3 * 3 + k % 3, index / 3 * 3 + k / 3};
}

// 0 stands for any other text, so the result doubles as the condition in spokenUnit.
int placedDigit(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] - '0' : 0;
}

}  // namespace

std::string spokenList(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += i + 1 == items.size() ? " und " : ", ";
        list += items[i];
    }
    return list;
}

std::string spokenUnit(const CellGrid& work, UnitKind kind, int index) {
    std::array<int, 10> counts{};
    std::array<std::vector<std::string>, 10> placedAt;
    std::vector<std::string> open;
    for (int k = 0; k < 9; ++k) {
        const auto [column, row] = cellOfUnit(kind, index, k);
        const std::string& text = work.cell(column, row);
        if (const int digit = placedDigit(text)) {
            ++counts[static_cast<std::size_t>(digit)];
            placedAt[static_cast<std::size_t>(digit)].push_back(cellLabel(column, row));
        } else if (isOpenCell(text)) {
            open.push_back(cellLabel(column, row));
        }
    }
    const std::string name = kind == UnitKind::row      ? rowName(index)
                             : kind == UnitKind::column ? columnName(index)
                                                        : blockName(index);
    const std::string placed = digitList(counts, [](int count) { return count > 0; });
    const std::string missing = digitList(counts, [](int count) { return count == 0; });
    std::string spoken = name + ',';
    // An empty unit ends here, without naming all nine digits as missing or listing its open
    // cells.
    if (placed.empty()) return spoken + " nichts gesetzt";
    spoken += " gesetzt" + placed;
    // Nine digits in nine cells leave no room for a repeat, so "vollständig" is never followed by
    // open or doubled cells.
    spoken += missing.empty() ? ", vollständig" : ", fehlen" + missing;
    if (!open.empty()) spoken += ", offen " + spokenList(open);
    std::vector<std::string> twice;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::vector<std::string>& cells = placedAt[static_cast<std::size_t>(digit)];
        if (cells.size() > 1) twice.push_back(std::to_string(digit) + " in " + spokenList(cells));
    }
    for (std::size_t i = 0; i < twice.size(); ++i)
        spoken += (i == 0 ? ", doppelt " : ", ") + twice[i];
    return spoken;
}

std::string spokenOpenCells(const CellGrid& work) {
    int count = 0;
    std::string rows;
    for (int row = 0; row < 9; ++row) {
        std::vector<std::string> open;
        for (int column = 0; column < 9; ++column)
            if (isOpenCell(work.cell(column, row))) open.push_back(cellLabel(column, row));
        if (open.empty()) continue;
        count += static_cast<int>(open.size());
        // Each row brings a leading blank and its own full stop, so the rows can follow the count
        // sentence as they are.
        rows += ' ' + (open.size() == 9 ? rowName(row) + " ganz offen" : spokenList(open)) + '.';
    }
    if (count == 0) return "Kein Feld offen";
    return (count == 1 ? std::string("1 Feld offen.") : std::to_string(count) + " Felder offen.") + rows;
}
