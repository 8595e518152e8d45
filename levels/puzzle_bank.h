// The bank: Sudokus made ahead of time by `quadrelo-tool make` for every level of the ladder, so
// that a chosen level has many different puzzles. levels/bank.txt is compiled in like the two
// catalogues and read on first use only, so start-up never parses it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "grid/cell_grid.h"

// One bank puzzle: its level on the ladder and its givens, 0 for an empty cell, in reading order.
struct BankPuzzle {
    int level = 0;
    GridDigits givens{};
};

// Reads bank lines "LEVEL GIVENS" (81 characters, '1'-'9' or '.'); lines that are empty or begin
// with '#' are comments. Returns nothing when a line is malformed, with its 1-based number in
// `badLine`.
std::vector<BankPuzzle> parseBank(std::string_view text, int* badLine = nullptr);

// Takes the next line, without its '\n', off the front of `text`.
std::string_view takeLine(std::string_view& text);

// The shipped bank, parsed on the first call.
const std::vector<BankPuzzle>& puzzleBank();

// The bank line of a puzzle, as parseBank reads it.
std::string bankLine(const BankPuzzle& puzzle);
