// The option --stufe A-B (or --stufe A) that quadrelo-tool task and quadrelo-sheets share: only tasks
// rated from A to B. Levels run from 1 to the top of the logical solver's ladder; a range no drawn
// puzzle reaches is refused, naming the levels there are.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>

#include "worksheet/rated_tasks.h"

// "5", "5-7": a range within 1 to `top`, its first level not above its last; nothing otherwise.
std::optional<LevelRange> parseLevelRange(std::string_view text, int top);

// Adds --stufe to `app`; a parsed value lands in `range`, which otherwise stays every level.
CLI::Option* addLevelOption(CLI::App& app, LevelRange& range);
