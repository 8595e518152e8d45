// The data files task/puzzles.txt and task/riddles.txt, embedded at build time.
#pragma once

#include <string_view>

namespace catalogue_data {
std::string_view puzzles();
std::string_view riddles();
}  // namespace catalogue_data
