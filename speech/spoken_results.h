// What a screen reader announces after each command of the window: short German texts built from
// the cells the command changed and the work field after it, so a player who cannot see the board
// hears what changed. Commas stand where a colon would be spelt out as "Doppelpunkt".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/cell_grid.h"
#include "rules/rule_check.h"

// A cell as the work field holds it, label first: "B2 5", "B2 Kandidaten 1 2 5", "B2 leer".
// Column and row 0 to 8. The text of a committed entry and of a cleared cell.
std::string spokenCellResult(const CellGrid& work, int column, int row);

// The cells a step changed (CellGrid indices in reading order, as `differingCells` gives them) as
// they read after it: up to three by name ("B2 leer, C7 5"), more as a count ("45 Felder"),
// "nichts geändert" where none changed.
std::string spokenChanges(const std::vector<int>& changed, const CellGrid& after);

// "Rückgängig, B2 leer", "Wiederholen, B2 5".
std::string spokenUndo(const std::vector<int>& changed, const CellGrid& after);
std::string spokenRedo(const std::vector<int>& changed, const CellGrid& after);

// "Hilfe geben, 45 Felder", "Feld ausfüllen, B2 5", "Problem lösen, 55 Felder".
std::string spokenCandidateHint(const std::vector<int>& changed, const CellGrid& after);
std::string spokenReveal(const std::vector<int>& changed, const CellGrid& after);
std::string spokenSolve(const std::vector<int>& changed, const CellGrid& after);

// "Neue Aufgabe, 26 Rätsel": one riddle for each given of the task grid; with the task's level,
// when one was chosen, its band, and with a chosen grade the class its riddles are for:
// "Neue Aufgabe, mittel, Rätsel bis Klasse 5, 24 Rätsel". A technique being practised is said in
// place of the band: "Neue Aufgabe, XY-Wing üben, 24 Rätsel".
std::string spokenNewTask(const CellGrid& taskGrid, int level = 0, int highestGrade = 0,
                          std::string_view practised = {});

// The rule check as heard: a conflict with its place and cells ("Fehlerhafte Zahl im Arbeitsfeld!
// 8 doppelt in Zeile A, A3 und A8"), the congratulation, and "" where the status line stays empty.
std::string spokenRuleCheck(const RuleCheck& check);
