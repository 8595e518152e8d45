#include "speech/spoken_units.h"

#include <array>

namespace {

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
    return {index % 3 * 3 + k % 3, index / 3 * 3 + k / 3};
}

}  // namespace

std::string spokenUnit(const CellGrid& work, UnitKind kind, int index) {
    std::array<int, 10> counts{};
    for (int k = 0; k < 9; ++k) {
        const auto [column, row] = cellOfUnit(kind, index, k);
        const std::string& text = work.cell(column, row);
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            ++counts[static_cast<std::size_t>(text[0] - '0')];
    }
    const std::string name = kind == UnitKind::row      ? rowName(index)
                             : kind == UnitKind::column ? columnName(index)
                                                        : blockName(index);
    const std::string placed = digitList(counts, [](int count) { return count > 0; });
    const std::string missing = digitList(counts, [](int count) { return count == 0; });
    const std::string twice = digitList(counts, [](int count) { return count > 1; });
    std::string spoken = name + ',';
    if (placed.empty()) return spoken + " nichts gesetzt";
    spoken += " gesetzt" + placed;
    spoken += missing.empty() ? ", vollständig" : ", fehlen" + missing;
    if (!twice.empty()) spoken += ", doppelt" + twice;
    return spoken;
}
