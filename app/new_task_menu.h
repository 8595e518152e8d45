// The context menu of "Neue Aufgabe" (right click, the menu key, Shift+F10): how hard the next
// tasks are ("Beliebig", a named band or one technique to practise) and for whom their riddles are. Each
// choice is kept while the window lives.
#pragma once

#include <functional>

#include "levels/level_draw.h"

class QWidget;

// Fills the context menu of `button`: "Beliebig", the named bands and "Technik üben" with its
// techniques, exactly one of them all checked ("Beliebig" at first), then "Rätsel bis Klasse …".
// Choosing a level calls `levelChosen` with its range (every level for "Beliebig", one level for a
// technique), choosing a grade calls `gradeChosen` (0 for every class).
void installNewTaskMenu(QWidget* button, std::function<void(LevelRange)> levelChosen,
                        std::function<void(int grade)> gradeChosen);
