/*
 * Splits the built-in puzzle and riddle texts into lines once and reads single puzzles and riddles
 * out of them by position. A puzzle is found by counting lines that begin with '[', a riddle by
 * computing its line index. loadPuzzle draws a number and leaves the parsing to loadPuzzleNumber,
 * which drawnCatalogueGivens also runs for each number that can be drawn.
 */
#include "task/catalogue.h"

#include <cassert>
#include <cstddef>
#include <utility>

#include "grid/text.h"
#include "task/catalogue_data.h"

// Blank lines are kept, since riddleText relies on line positions, but a final line break adds no
// extra line: "a\n\nb\n" gives "a", "" and "b".
CatalogueLines splitLines(std::string_view text) {
    CatalogueLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

const CatalogueLines& puzzleCatalogue() {
    static const CatalogueLines lines = splitLines(catalogue_data::puzzles());
    return lines;
}

const CatalogueLines& riddleCatalogue() {
    static const CatalogueLines lines = splitLines(catalogue_data::riddles());
    return lines;
}

// The last token empties the text, and further calls return empty tokens, so a short puzzle row
// ends in empty cells.
std::string takeToken(std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return std::exchange(text, std::string());
    std::string token = text.substr(0, at);
    text.erase(0, at + 1);
    return token;
}

// The grid is not cleared first, and after an error it keeps the cells set so far.
PuzzleLoad loadPuzzleNumber(const CatalogueLines& catalogue, int number, CellGrid& taskGrid) {
    std::size_t line = 1;
    for (int markers = 0; markers < number; ++line) {
        if (line >= catalogue.size()) return {PuzzleLoadError::pastEnd, {}};
        if (!catalogue[line].empty() && catalogue[line][0] == '[') ++markers;
    }
    int row = 0;
    for (int read = 0; read < CellGrid::kSide; ++read, ++line) {
        if (line >= catalogue.size()) return {PuzzleLoadError::pastEnd, {}};
        const std::string_view content = trimControlLeft(catalogue[line]);
        if (content.empty() || content[0] == ';') continue;
        std::string rest(content);
        for (int column = 0; column < CellGrid::kSide; ++column) {
            const std::string token(trimControl(takeToken(rest, ',')));
            if (!token.empty() && !toWholeNumber(token)) return {PuzzleLoadError::notANumber, token};
            taskGrid.setCell(column, row, token);
        }
        ++row;
    }
    return {};
}

PuzzleLoad loadPuzzle(const CatalogueLines& catalogue, Lcg& rng, CellGrid& taskGrid) {
    const int number = static_cast<int>(rng.below(kDrawnPuzzles)) + 1;
    PuzzleLoad load = loadPuzzleNumber(catalogue, number, taskGrid);
    // Set after loading, so the number is reported even when the load failed.
    load.number = number;
    return load;
}

int riddlesPerDigit(const CatalogueLines& riddles) {
    return riddles.empty() ? 0 : static_cast<int>(toWholeNumber(riddles[0]).value_or(0));
}

const std::string& riddleText(const CatalogueLines& riddles, int riddlesPerDigit, int digit, int number) {
    // The step from digit to digit is one line more than its riddles: with 10 per digit, digit 3
    // and number 4 give 4 + 2 * 11 + 2 = 28. The index is not checked, so callers must stay in
    // range.
    return riddles[static_cast<std::size_t>(number + (digit - 1) * (riddlesPerDigit + 1) + 2)];
}

std::vector<GridDigits> drawnCatalogueGivens() {
    std::vector<GridDigits> puzzles;
    for (int number = 1; number <= kDrawnPuzzles; ++number) {
        // A fresh grid for each puzzle keeps cells of the previous one out.
        CellGrid givens;
        [[maybe_unused]] const PuzzleLoad load = loadPuzzleNumber(puzzleCatalogue(), number, givens);
        assert(load.error == PuzzleLoadError::none && "the shipped catalogue loads");
        puzzles.push_back(givenDigits(givens));
    }
    return puzzles;
}
