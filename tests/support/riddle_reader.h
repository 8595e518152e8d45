// Works out a made riddle from its printed text, as a pupil would and independently of the code
// that made it: the arithmetic of the printed signs, and what a pupil knows (number words, the
// corners of shapes, the legs of animals, the days and months).
#pragma once

#include <optional>
#include <string>

// The riddle's answer, or nothing for a text it cannot read.
std::optional<double> workOut(const std::string& riddle);
