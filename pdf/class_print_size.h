// A class's worksheet sets its riddles in 11 points, never smaller: where a task has more givens
// than its list holds at that size, the set asks fewer of them as riddles and prints the others as
// digits, as --raetsel does.
#pragma once

#include "worksheet/sheet_options.h"

// The most riddles per task at which every task of the set lists its riddles in 11 points: the
// set's own limit (0 for none) where every task fits with it, else the largest smaller one. The
// tasks are drawn as the set draws them. A Qt GUI application must exist (the list is measured in
// the pages' font).
int riddlesInElevenPoints(const SheetOptions& options);
