// The two built-in catalogues as lists of lines, and the puzzle loader that reads the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/cell_grid.h"
#include "task/lcg.h"

using CatalogueLines = std::vector<std::string>;

// Splits a data file into its lines; a final newline ends the last line and adds no empty one.
CatalogueLines splitLines(std::string_view text);

// The shipped catalogues, compiled into the program.
const CatalogueLines& puzzleCatalogue();
const CatalogueLines& riddleCatalogue();

// Returns the text up to the first separator and removes it and the separator from the front of
// `text`; without a separator the whole text is the token and `text` becomes empty.
std::string takeToken(std::string& text, char separator);

enum class PuzzleLoadError { none, notANumber, pastEnd };

struct PuzzleLoad {
    PuzzleLoadError error = PuzzleLoadError::none;
    std::string badToken;  // the token that is no whole number, for notANumber
    int number = 0;        // the puzzle loaded (or tried)
};

// Writes the rows of puzzle `number` (1-based, counted by marker lines "[...") into the task grid.
// Comment lines (";...") and empty lines write no row; rows not written keep their old texts.
// On an error the rows written so far stay.
PuzzleLoad loadPuzzleNumber(const CatalogueLines& catalogue, int number, CellGrid& taskGrid);

// "Neue Aufgabe" draws its puzzles among the first this many of the catalogue.
inline constexpr int kDrawnPuzzles = 100;

// The givens of the puzzles "Neue Aufgabe" draws from, puzzle 1 first.
std::vector<GridDigits> drawnCatalogueGivens();

// The loader of "Neue Aufgabe": draws the puzzle number from 1 to 100 and loads that puzzle.
PuzzleLoad loadPuzzle(const CatalogueLines& catalogue, Lcg& rng, CellGrid& taskGrid);

// Riddle catalogue access: line 0 is the number r of riddles per digit; riddle e of digit d
// stands on line e + (d - 1)(r + 1) + 2.
int riddlesPerDigit(const CatalogueLines& riddles);
const std::string& riddleText(const CatalogueLines& riddles, int riddlesPerDigit, int digit, int number);
