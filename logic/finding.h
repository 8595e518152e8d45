// What a removing technique found: the pattern as the hint tells and marks it, and the candidates it
// takes away. The fast reduction applies the removals and forgets the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "logic/logic_grid.h"

namespace logic {

struct Removal {
    int cell = 0;
    DigitMask digits = 0;  // taken from the cell: only digits it holds as candidates

    bool operator==(const Removal&) const = default;
};

// What part a cell plays in its pattern, so the board can tell the parts apart.
enum class PartRole : std::uint8_t {
    body,     // an ordinary cell of the pattern: a subset's, a fish's body, a chain's node
    pivot,    // a wing's pivot ("Angel")
    wing,     // a wing's wing ("Flügel")
    colourA,  // colouring: the first of the two colours
    colourB,  // colouring: the second colour
    fin,      // a fish's fin: a cell outside the body that the fish must allow for
    setB,     // the second of two sets that act together (an ALS-XZ's B); the first plays body
};

// One cell's part in a pattern with structure.
struct PatternPart {
    int cell = 0;
    PartRole role = PartRole::body;
    // The candidates of the cell the part is about, where a cell plays several parts (a colouring of
    // several digits gives each candidate its colour); 0 for the pattern's digits.
    DigitMask digits = 0;
    // A chain's node, from 1 in the chain's order; the cells of a grouped node share it. 0 off a chain.
    std::uint8_t node = 0;
    // Cells that act as one (an almost locked set, a group), from 1; 0 for none.
    std::uint8_t group = 0;

    bool operator==(const PatternPart&) const = default;
};

// A link between two chain nodes, named by one cell of each: strong (one of the two holds `digit`)
// or weak (not both hold it). Inside one cell the link joins two of its candidates: `digit` at
// `from` and `toDigit` at `to`; 0 where both ends are about `digit`.
struct PatternLink {
    int from = 0;
    int to = 0;
    int digit = 0;
    bool strong = false;
    int toDigit = 0;

    int endDigit() const { return toDigit != 0 ? toDigit : digit; }

    bool operator==(const PatternLink&) const = default;
};

struct Finding {
    int level = 0;
    int digit = 0;           // the digit the pattern is about; 0 for subsets, which hold several
    DigitMask digits = 0;    // a subset's digits; the pattern's digit alone otherwise
    std::vector<int> cells;  // the pattern's cells, in the order its text names them
    std::vector<int> units;  // the rows, columns or boxes it lies in
    std::vector<Removal> removals;
    // The structure, for the board: each part of `cells` that is more than plain body (empty for a
    // pattern of plain cells), and a chain's links in its order.
    std::vector<PatternPart> parts;
    std::vector<PatternLink> links;

    void clear(int newLevel, int newDigit, DigitMask newDigits) {
        level = newLevel, digit = newDigit, digits = newDigits;
        cells.clear(), units.clear(), removals.clear(), parts.clear(), links.clear();
    }
    // Notes the removal of `removed` from `cell`, as far as the grid still holds them there.
    void remove(const LogicGrid& grid, int cell, DigitMask removed) {
        const auto held = static_cast<DigitMask>(grid.candidates[cell] & removed);
        if (held == 0) return;
        for (Removal& removal : removals)
            if (removal.cell == cell) {
                removal.digits |= held;
                return;
            }
        removals.push_back({cell, held});
    }
    // Gives `cell` its part.
    void part(int cell, PartRole role, std::uint8_t node = 0, std::uint8_t group = 0,
              DigitMask partDigits = 0) {
        parts.push_back({cell, role, partDigits, node, group});
    }
    void link(int from, int to, int linkDigit, bool strong, int toDigit = 0) {
        links.push_back({from, to, linkDigit, strong, toDigit != linkDigit ? toDigit : 0});
    }
};

// Takes each pattern that removes something; returns true to end the search.
using FindingSink = std::function<bool(const Finding&)>;

}  // namespace logic
