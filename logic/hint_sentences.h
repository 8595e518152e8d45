// The hint's texts in whole sentences, for the ear and the command line: every fact the board's
// marking shows is said in words, and no sign a screen reader spells out (colon, semicolon, slash,
// brackets, quote marks) is used.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logic/finding.h"
#include "logic/logic_grid.h"

namespace logic {

// "A", "A und B", "A, B und C"; with `last` "oder": "A, B oder C".
std::string listed(const std::vector<std::string>& parts, const char* last = " und ");
// Every cell named: "C4, C8 und F4".
std::string cellsSaid(const std::vector<int>& cells);
// "2 und 9", "2, 3 oder 5".
std::string digitsSaid(DigitMask digits, const char* last = " und ");
// A box with its place, for a player who does not count boxes: "Block 3 oben rechts"; rows,
// columns and cells as unitName says them.
std::string unitSaid(int unit, int cell);

// The pattern in one sentence: the technique by the ladder's name, its digits, and each of its
// parts with their cells. `foundOn` holds the candidates the pattern was found on.
std::string patternSentence(const Finding& pattern, const std::array<DigitMask, kCells>& foundOn);

// Removals by digit: "die 7 in G1 und I1 und die 3 in B5".
std::string removalsSaid(const std::vector<Removal>& removals);

}  // namespace logic
