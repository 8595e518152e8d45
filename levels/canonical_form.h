// The canonical form of a Sudoku up to disguise: of all the puzzles that relabelling the digits,
// swapping rows within a band, columns within a stack, bands, stacks, and transposing make of it,
// one chosen the same way from each, so two puzzles are one in disguise exactly when their forms
// are equal.
#pragma once

#include <array>
#include <cstdint>

#include "grid/cell_grid.h"

// The least of all disguises, compared cell by cell in reading order, an empty cell (0) before any
// digit, with the digits of each disguise relabelled 1, 2, 3, ... in the order they first appear.
GridDigits canonicalForm(const GridDigits& puzzle);
