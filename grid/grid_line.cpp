#include "grid/grid_line.h"

#include <utf8.h>

std::optional<CellGrid> parseGridLine(std::string_view line) {
    if (utf8::find_invalid(line.begin(), line.end()) != line.end()) return std::nullopt;
    if (utf8::unchecked::distance(line.begin(), line.end()) != CellGrid::kCells) return std::nullopt;
    CellGrid grid;
    auto it = line.begin();
    for (int k = 0; k < CellGrid::kCells; ++k) {
        const auto start = it;
        utf8::unchecked::next(it);
        const std::string_view character(&*start, static_cast<std::size_t>(it - start));
        grid.setCell(k % CellGrid::kSide, k / CellGrid::kSide,
                     character == "." ? std::string() : std::string(character));
    }
    return grid;
}

std::string gridLine(const CellGrid& grid) {
    std::string line;
    for (int row = 0; row < CellGrid::kSide; ++row)
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string& text = grid.cell(column, row);
            line += text.empty() ? std::string(".") : text;
        }
    return line;
}
