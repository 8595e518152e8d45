// "Neue Aufgabe" without a window: a catalogue puzzle, disguised, with its givens hidden behind riddles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "task/lcg.h"
#include "task/riddle_grades.h"

struct Task {
    CellGrid givens;                        // "" or a single digit in every cell
    std::vector<std::string> riddleLines;   // "Aufgaben", then one line per given in row-major order
    std::vector<RiddleLevel> riddleLevels;  // the grade and topic of each riddle line after "Aufgaben"
    // For riddles chosen for a class (not the plain draw's): each riddle's family of made riddles by
    // its name, "" for a catalogue riddle, kOwnRiddleFamily for one of the class's own.
    std::vector<std::string> riddleFamilies;
    int puzzleNumber = 0;  // the catalogue puzzle it disguises; 0 for a bank puzzle
};

inline constexpr const char* kOwnRiddleFamily = "eigene";

// Makes the next task from the shipped catalogues. Every draw comes from `rng`, in a fixed order,
// so one seed always gives the same task.
Task generateTask(Lcg& rng);

// The same task with its riddles chosen for a class: each given takes a catalogue riddle the choice
// admits while its digit has unused ones, then a riddle made for the grade and topics
// (task/made_riddles.h); no riddle text stands twice in the task. The puzzle, its disguise and the
// digit shift are drawn as by generateTask; with the default choice the whole task is generateTask's.
Task generateTask(Lcg& rng, const RiddleChoice& choice);

// The task of a puzzle: disguised (rows, columns, bands and stacks swapped, the digits shifted) and
// its givens hidden behind riddles, drawn from `rng` in the order generateTask draws them after its
// puzzle number.
Task disguisedTask(GridDigits givens, Lcg& rng, const RiddleChoice& choice = {});

// The work field of a new task: "123456789" in every cell.
CellGrid freshWorkField();

// Euclid's greatest common divisor by remainders; 0 when either argument is 0.
int greatestCommonDivisor(int a, int b);
