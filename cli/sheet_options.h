// The command line of quadrelo-sheets: what to write, or why nothing is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "worksheet/set_code.h"

// The choices that shape the set's tasks (seed, count, levels, riddles) come from SetChoices, so
// one set code carries them all.
struct SheetOptions : SetChoices {
    std::string output;
    bool answers = false;
    // The options below leave the tasks as they were without them.
    bool headerBand = false;     // "Name: … Klasse: … Datum: …" above each task
    std::string title;           // above the header band; shows the band too
    std::string answerFile;      // the answer key as a PDF of its own
    bool progressLines = false;  // one line "k/n" on standard output after each page, for a program
};

struct SheetCommand {
    std::optional<SheetOptions> options;  // set when there is work to do
    int exitCode = 0;                     // otherwise the program ends with this code ...
    std::string out;                      // ... after writing these to standard output
    std::string err;                      // and standard error
};

constexpr int kUsageError = 2;

SheetCommand parseSheetCommand(int argc, const char* const* argv);
