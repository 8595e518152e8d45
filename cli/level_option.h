// The option --stufe that quadrelo-tool task and quadrelo-sheets share: only tasks of these levels.
// A level is a number from 1 to the top of the logical solver's ladder or a band's name ("mittel");
// a range joins two of them with '-' ("5-7", "leicht-schwer", "3-mittel"), a band alone stands for
// its levels. A range no puzzle reaches is refused, naming the levels there are.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "levels/level_draw.h"

// "5", "5-7", "mittel", "leicht-schwer": a range within 1 to `top`, its first level not above its
// last; nothing otherwise.
std::optional<LevelRange> parseLevelRange(std::string_view text, int top);

// Adds --stufe to `app`; a parsed value lands in `range`, which otherwise stays every level.
CLI::Option* addLevelOption(CLI::App& app, LevelRange& range);

// Writes to `err` that a chosen range holds fewer different Sudokus than `count` tasks, when so.
void warnOfFewSudokus(LevelRange range, std::uint64_t count, std::ostream& err);
