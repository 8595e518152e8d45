// The data files task/puzzles.txt, task/riddles.txt and task/riddle_grades.txt, embedded at build time.
#pragma once

#include <string_view>

namespace catalogue_data {
std::string_view puzzles();
std::string_view riddles();
std::string_view riddleGrades();
}  // namespace catalogue_data
