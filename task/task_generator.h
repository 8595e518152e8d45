// "Neue Aufgabe" without a window: a catalogue puzzle, disguised, with its givens hidden behind riddles.
#pragma once

#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "task/lcg.h"

struct Task {
    CellGrid givens;                       // "" or a single digit in every cell
    std::vector<std::string> riddleLines;  // "Aufgaben", then one line per given in row-major order
};

// Makes the next task from the shipped catalogues. Every draw comes from `rng`, in a fixed order,
// so one seed always gives the same task.
Task generateTask(Lcg& rng);

// The work field of a new task: "123456789" in every cell.
CellGrid freshWorkField();

// Euclid's greatest common divisor by remainders; 0 when either argument is 0.
int greatestCommonDivisor(int a, int b);
