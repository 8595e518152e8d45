// A riddle of the riddle list as a screen reader should say it: the signs a speech synthesizer
// skips or misreads ("-", "²", "|", ":") spelt out in German words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "35 - 3² - 5²" becomes "35 minus 3 hoch 2 minus 5 hoch 2", "|24 - 32| + 1" becomes
// "Betrag von 24 minus 32 plus 1", "PI/4" becomes "Pi geteilt durch 4". Words and digits pass
// unchanged; runs of blanks shrink to one.
std::string spokenRiddle(std::string_view riddle);

// The riddle of a cell (column and row 0 to 8) in the task's riddle lines ("B2 : riddle"), or
// nothing where the cell hides none.
std::optional<std::string> riddleOfCell(const std::vector<std::string>& riddleLines, int column, int row);
