// The riddles of a task made with a choice (task/riddle_grades.h): the class's own riddles first,
// then riddles for the class. With a class of grade K (or a group of grades up to K) three in four
// riddles come from the riddles and families of made riddles of its own grades K−2 to K where
// there are any, the rest from easier ones; none lies above K. A task holds no family in more than
// a third of its riddles where the pool allows, no riddle twice in other words (riddle_variety.h),
// English and at most the one second language the class learns.
#pragma once

#include <string>
#include <vector>

#include "task/lcg.h"
#include "task/riddle_grades.h"
#include "task/task_generator.h"

// The riddle lines ("Aufgaben", then one per given in row-major order) for `digits` under
// `choice`, which is not everyRiddle(), into `task`, with each riddle's level and family.
void chooseRiddles(const GridDigits& digits, Lcg& rng, const RiddleChoice& choice, Task& task);

// Puts the class's own riddles in place of the riddles of `lines` (the plain draw's) whose given
// has a digit the own riddles answer, as far as they go; `levels` follows.
void putOwnRiddles(const GridDigits& digits, Lcg& rng, const OwnRiddles& own, std::vector<std::string>& lines,
                   std::vector<RiddleLevel>& levels);
