// The entry "Technik üben" of the context menu of "Neue Aufgabe": the next tasks those whose
// hardest step is one technique, chosen among "Beliebig" and the bands as one more level choice.
#pragma once

#include <functional>

#include "levels/level_draw.h"

class QAction;
class QActionGroup;

// An action with a submenu of every technique to practise, easiest first, each band's under a
// section named for it. Each technique joins `choices` (the group of "Beliebig" and the bands), so
// one check mark stands for the whole level choice; choosing one calls `chosen` with its one-level
// range.
QAction* techniquePracticeAction(QActionGroup* choices, std::function<void(LevelRange)> chosen);
