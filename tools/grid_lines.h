// Reads the grid lines of quadrelo-tool's commands: one grid per line, a final carriage return
// dropped, empty lines skipped, and a malformed line reported on `err` without ending the run.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "grid/cell_grid.h"
#include "grid/grid_line.h"

inline constexpr int kMalformedInput = 1;

// Calls `answer` with each good line's grid; returns the exit status (kMalformedInput when any line
// was malformed, 0 otherwise).
template <typename Answer>
int forEachGridLine(std::istream& in, std::ostream& err, Answer&& answer) {
    bool anyMalformed = false;
    std::string line;
    for (std::uint64_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::optional<CellGrid> grid = parseGridLine(line);
        if (!grid) {
            err << "quadrelo-tool: Zeile " << lineNumber
                << ": erwartet werden 81 Zeichen in gültigem UTF-8\n";
            anyMalformed = true;
            continue;
        }
        answer(*grid);
    }
    return anyMalformed ? kMalformedInput : 0;
}
