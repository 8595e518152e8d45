/*
 * Reads and writes the text form of the puzzle bank, one puzzle per line. parseBank cuts lines off
 * with takeLine and hands those that are not comments to readLine; puzzleBank runs it once over
 * the compiled-in text and keeps the result from then on. bankLine is the way back and writes the
 * form parseBank accepts.
 */
#include "levels/puzzle_bank.h"

#include <cassert>
#include <charconv>
#include <string>

#include "task/catalogue_data.h"

namespace {

bool readLine(std::string_view line, BankPuzzle& puzzle) {
    const std::size_t blank = line.find(' ');
    // Exactly 81 characters must follow the first blank, which keeps the index in the loop below
    // in range; a trailing blank or '\r' makes the line malformed.
    if (blank == std::string_view::npos || line.size() != blank + 1 + CellGrid::kCells) return false;
    const char* first = line.data();
    const auto [end, error] = std::from_chars(first, first + blank, puzzle.level);
    // The number must reach right up to the blank, so a level written "12x" fails, as does level
    // 0.
    if (error != std::errc() || end != first + blank || puzzle.level < 1) return false;
    for (int i = 0; i < CellGrid::kCells; ++i) {
        const char c = line[blank + 1 + static_cast<std::size_t>(i)];
        if (c == '.')
            puzzle.givens[static_cast<std::size_t>(i)] = 0;
        else if (c >= '1' && c <= '9')
            puzzle.givens[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c - '0');
        else
            return false;
    }
    return true;
}

}  // namespace

std::string_view takeLine(std::string_view& text) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(0, end);
    // The newline goes with its line; a last line without one leaves the text empty, which ends
    // the caller's loop.
    text.remove_prefix(end == text.size() ? end : end + 1);
    return line;
}

std::vector<BankPuzzle> parseBank(std::string_view text, int* badLine) {
    std::vector<BankPuzzle> puzzles;
    int number = 0;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        BankPuzzle puzzle;
        if (!readLine(line, puzzle)) {
            if (badLine) *badLine = number;
            return {};
        }
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

const std::vector<BankPuzzle>& puzzleBank() {
    static const std::vector<BankPuzzle> bank = [] {
        int badLine = 0;
        std::vector<BankPuzzle> puzzles = parseBank(catalogue_data::bank(), &badLine);
        assert(badLine == 0 && "the shipped bank reads");
        return puzzles;
    }();
    return bank;
}

std::string bankLine(const BankPuzzle& puzzle) {
    std::string line = std::to_string(puzzle.level);
    line += ' ';
    for (const std::uint8_t digit : puzzle.givens)
        line += digit == 0 ? '.' : static_cast<char>('0' + digit);
    return line;
}
