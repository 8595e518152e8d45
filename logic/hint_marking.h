// What the board shows of a hint while it is the last thing that happened: the cells to look at
// and, where the stage names one, the digits to pick out among their candidates; for a pattern with
// structure, the part each cell plays and the links of a chain.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "logic/finding.h"
#include "logic/logic_grid.h"

namespace logic {

// Each stage marks in its own way, so a player tells them apart by the pattern, not only by colour.
enum class MarkingKind {
    none,     // no hint shown
    unit,     // stage 1: the row, column, box or cell to look at
    pattern,  // the pattern's cells (or a cell to try)
    removal,  // the cells that lose a candidate
    target,   // the cell and digit the hint places
};

struct HintMarking {
    HintMarking() = default;
    HintMarking(MarkingKind markingKind, std::vector<int> markedCells, DigitMask markedDigits)
        : kind(markingKind), cells(std::move(markedCells)), digits(markedDigits) {}

    MarkingKind kind = MarkingKind::none;
    std::vector<int> cells;  // logic cells (row * 9 + column)
    DigitMask digits = 0;    // to pick out among the marked cells' candidates; 0 for none
    // Where the digits differ from cell to cell (what a pattern takes away): each cell's own, in the
    // order of `cells`; empty where `digits` holds for every cell.
    std::vector<DigitMask> cellDigits;
    // A pattern's structure (kind pattern): the parts of its cells that are more than plain body, and
    // a chain's links in order.
    std::vector<PatternPart> parts;
    std::vector<PatternLink> links;
    // The candidates the hint's stages took away, struck wherever the board still shows them, so the
    // last stage shows what is left (kind target).
    std::vector<Removal> struck;

    bool empty() const { return kind == MarkingKind::none; }
    // Column and row from 0, as the board counts them.
    bool marks(int column, int row) const {
        return std::find(cells.begin(), cells.end(), row * 9 + column) != cells.end();
    }
    // The digits to pick out in the marked cell `cell`.
    DigitMask digitsAt(int cell) const {
        if (cellDigits.empty()) return digits;
        const auto at = std::find(cells.begin(), cells.end(), cell);
        return at == cells.end() ? 0 : cellDigits[static_cast<std::size_t>(at - cells.begin())];
    }
    // The struck candidates of `cell`.
    DigitMask struckAt(int cell) const {
        DigitMask found = 0;
        for (const Removal& removal : struck)
            if (removal.cell == cell) found |= removal.digits;
        return found;
    }
    // The parts `cell` plays; none for a plain cell of the pattern.
    std::vector<PatternPart> partsOf(int cell) const {
        std::vector<PatternPart> found;
        for (const PatternPart& part : parts)
            if (part.cell == cell) found.push_back(part);
        return found;
    }
    bool operator==(const HintMarking&) const = default;
};

}  // namespace logic
