// The texts a worksheet prints besides the tasks themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/cell_grid.h"

#include "levels/level_draw.h"
#include "task/riddle_grades.h"

// The footer of task page `number` (from 1) of `count`, with the task's rating (how hard its
// hardest logical step is), for whom its riddles were chosen, and the set's code (set_code.h), which
// makes the set again: "Aufgabe 3 von 40 · Stufe 4 (leicht) · Satz 7/40/R12",
// "Aufgabe 3 von 40 · Stufe 6 (mittel) · Rätsel bis Klasse 7 (Rechnen) · Satz 7/40/S6-9/K7/Trechnen".
std::string taskFooter(std::uint32_t number, std::uint32_t count, int rating, const std::string& setCode,
                       const RiddleChoice& riddles = {});

// What a choice of riddles says on a sheet: "Rätsel bis Klasse 7", "Rätsel bis Klasse 3 (Rechnen)",
// "Rätsel: Natur, Kultur", "Rätsel für Klassen 5 bis 6 · Englisch und Latein · eigene Rätsel";
// empty for every riddle.
std::string riddleChoiceNote(const RiddleChoice& riddles);

// The footer of the answer key's page `number` (from 1) of `pages`.
std::string answerFooter(std::uint32_t number, std::uint32_t pages, const std::string& setCode);

// The heading over one task's solution: "Lösung 3".
std::string answerHeading(std::uint32_t number);

inline constexpr const char* kAnswerKeyTitle = "Lösungen";

// The title over every page of the answer key: "Lösungen", with the set's title where it has one
// ("Lösungen · Klasse 4b"), so loose pages find their set.
std::string answerKeyTitle(const std::string& setTitle);

// What a teacher marks on a sheet: each riddle's cell and answer in reading order,
// "A9 = 3 · B3 = 3 · C1 = 7", one entry per riddle cell (reading-order numbers).
std::vector<std::string> riddleAnswers(const std::vector<int>& riddleCells, const CellGrid& solution);

// The separator between the entries of riddleAnswers on a line.
inline constexpr const char* kAnswerSeparator = " · ";

// The line a pupil fills in, at the top of a worksheet's task page.
// The name's blank is over 60 mm long, room for a child's handwriting.
inline constexpr const char* kHeaderBandLine =
    "Name: ____________________________________   Klasse: ________   Datum: ____________";

// A chosen range's levels as a reader says them: "Stufe 6 (mittel)", "Stufen 6 bis 9 (mittel)",
// "Stufen 4 bis 15 (leicht bis schwer)".
std::string levelRangeText(LevelRange range);

// What a plain set (no level chosen) of `count` tasks with only `different` different Sudokus
// must know: "Die 28 Aufgaben halten nur 25 verschiedene Sudokus; 3 wiederholen eines davon in
// anderer Verkleidung." For more tasks than the catalogue's kDrawnPuzzles, whose draws were not
// counted (`different` < 0), the catalogue's number. Empty when every task is another Sudoku.
std::string plainRepeatsNote(int different, std::uint64_t count);

// What a class's set tells the teacher when its riddles would not stand in 11 points: "Damit die
// Rätsel in 11 Punkt stehen, fragt jede Aufgabe höchstens 44 ihrer Vorgaben als Rätsel; die übrigen
// stehen als Ziffern im Feld (Satz 7/28/R44/K3)."
std::string elevenPointNote(int riddlesPerTask, const std::string& setCode);

// What a set of `count` tasks from a chosen range with only `different` different Sudokus must
// know: "Stufen 13 bis 15 (schwer) halten nur 120 verschiedene Sudokus; 80 der 200 Aufgaben
// wiederholen eines davon in anderer Verkleidung." Empty when the range has enough, or none chosen.
std::string fewSudokusNote(LevelRange range, int different, std::uint64_t count);
