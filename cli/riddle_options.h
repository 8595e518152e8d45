// The options --klasse K and --themen LISTE that quadrelo-tool task and quadrelo-sheets share:
// riddles a class can answer (grade ≤ K) in the chosen topics.
#pragma once

#include <CLI/CLI.hpp>
#include <utility>

#include "task/riddle_grades.h"

// Adds --klasse and --themen to `app`; parsed values land in `choice`, which otherwise admits
// every riddle. Returns the two options.
std::pair<CLI::Option*, CLI::Option*> addRiddleOptions(CLI::App& app, RiddleChoice& choice);
