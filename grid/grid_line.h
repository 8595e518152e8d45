// A grid as one line of 81 characters, row A first and column 1 first: '.' for an empty cell,
// any other character is that one-character cell text. Used by the command-line tool and tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid/cell_grid.h"

// Returns nothing unless the line is valid UTF-8 of exactly 81 code points.
std::optional<CellGrid> parseGridLine(std::string_view line);

// The reverse: "" becomes '.', a one-character text stays itself. REQUIRES: no text of two or more
// characters.
std::string gridLine(const CellGrid& grid);
