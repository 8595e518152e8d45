// The data files task/puzzles.txt, task/riddles.txt, task/riddle_grades.txt and levels/bank.txt,
// embedded at build time.
#pragma once

#include <string_view>

namespace catalogue_data {
std::string_view puzzles();
std::string_view riddles();
std::string_view riddleGrades();
std::string_view bank();
}  // namespace catalogue_data
