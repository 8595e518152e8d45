// Works out a made riddle from its printed text, as a pupil would and independently of the code
// that made it: the arithmetic of the printed signs, and what a pupil knows (number words, the
// corners of shapes, the legs of animals, the days and months).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The riddle's answer, or nothing for a text it cannot read.
std::optional<double> workOut(const std::string& riddle);

// Every answer a pupil of the riddle's grade may give: the riddle's answer first, then the other
// reading of a count whose ends are not said ("Tage vom Montag bis zum nächsten Freitag": 4 or 5)
// or of a word's letters a first grade learns as one sound ("Schule": 6 letters, or 4). Empty for a
// text it cannot read.
std::vector<double> readings(const std::string& riddle);
