// Riddles the program makes for a digit and a grade: families of calculation riddles and of
// counting (words, bodies, dice, the calendar and the clock, solids), each with the grade in which a
// pupil has learnt what it needs and its topic, and each read one way only. The answer is never stored: each
// riddle is built from the digit, so that working it out gives the digit.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "task/lcg.h"
#include "task/riddle_grades.h"

struct MadeRiddle {
    std::string text;    // as printed: "15 - 8", "3/4 von 12"
    std::string spoken;  // the same in words, for the ear: "15 minus 8", "3 Viertel von 12"
    RiddleLevel level;   // its family's
};

struct RiddleFamily {
    std::string_view name;  // for the documentation and the tests: "Plus und Minus bis 20"
    RiddleLevel level;
    // A riddle of this family whose answer is `digit` (1 to 9), or nothing where the family cannot
    // make that digit.
    std::optional<MadeRiddle> (*make)(int digit, Lcg& rng);
};

// Every family, lowest grade first.
std::span<const RiddleFamily> riddleFamilies();

// A riddle for `digit` from a family that `choice` admits, the family and its values drawn from
// `rng`; nothing where no admitted family can make the digit.
std::optional<MadeRiddle> makeRiddle(int digit, const RiddleChoice& choice, Lcg& rng);
