// Made riddles about what a child counts every day: bodies of people and animals, solids, stories
// with numbers, ages, dice and the clock. Each family makes a riddle whose answer is the digit, or
// nothing where it cannot make that digit in natural German.
#pragma once

#include <optional>

#include "task/lcg.h"
#include "task/made_riddles.h"

// "Ein Hund und eine Ente haben zusammen ... Beine", "Augen und Nase eines Menschen zusammen".
std::optional<MadeRiddle> bodyCounts(int digit, Lcg& rng);
// The same with an insect or a spider in it: "Eine Spinne hat ... Beine mehr als ein Käfer".
std::optional<MadeRiddle> insectLegs(int digit, Lcg& rng);
// "Die Hälfte von 14", "Das Doppelte von ... ist 12".
std::optional<MadeRiddle> doublingAndHalving(int digit, Lcg& rng);
// "Tim hat 12 Murmeln und verschenkt 5. Wie viele bleiben?"
std::optional<MadeRiddle> storyProblems(int digit, Lcg& rng);
// "Lea ist 4. In 3 Jahren ist sie ... Jahre alt".
std::optional<MadeRiddle> ages(int digit, Lcg& rng);
// "Ein Würfel zeigt 3, der andere 4. Zusammen ... Augen".
std::optional<MadeRiddle> diceSums(int digit, Lcg& rng);
// "Oben zeigt der Würfel 2. Unten liegen ... Augen": opposite faces add up to 7.
std::optional<MadeRiddle> oppositeFaces(int digit, Lcg& rng);
// "Es ist 3 Uhr. In 4 Stunden ist es ... Uhr".
std::optional<MadeRiddle> clockTimes(int digit, Lcg& rng);
// "Ein Würfel hat ... Kanten mehr als Flächen", "Die Hälfte der Ecken eines Quaders".
std::optional<MadeRiddle> cubesAndCuboids(int digit, Lcg& rng);
// "Die Hälfte der Kanten einer quadratischen Pyramide".
std::optional<MadeRiddle> squarePyramids(int digit, Lcg& rng);
// "In 2 Reihen zu je 3 Kästchen sind ... Kästchen", "Ein Quadrat aus 49 Kästchen ist ... Kästchen breit".
std::optional<MadeRiddle> gridSquares(int digit, Lcg& rng);
// "Drei Hühner haben zusammen ... Beine".
std::optional<MadeRiddle> animalGroups(int digit, Lcg& rng);
