// The options that quadrelo-tool task and quadrelo-sheets share for choosing riddles: --klasse K
// or A-B (riddles for a class or a mixed group), --themen LISTE, --sprache (the one second
// language the class learns) and --eigene DATEI (the class's own riddles, which come first).
#pragma once

#include <CLI/CLI.hpp>

#include "task/riddle_grades.h"

struct RiddleOptions {
    CLI::Option* klasse;
    CLI::Option* themen;
    CLI::Option* sprache;
    CLI::Option* eigene;
};

// Adds the options to `app`; parsed values land in `choice`, which otherwise admits every riddle.
// A file for --eigene is read while the command line is parsed: a file that cannot be read or
// holds a line that is no riddle makes the call wrong, with the line and the fault in German.
RiddleOptions addRiddleOptions(CLI::App& app, RiddleChoice& choice);
