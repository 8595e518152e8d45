// The command line of quadrelo-sheets: what to write, or why nothing is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "task/riddle_grades.h"

struct SheetOptions {
    std::uint32_t seed = 0;
    std::uint32_t count = 0;
    std::string output;
    bool answers = false;
    // The options below leave the sheet as it was without them.
    int lowestLevel = 0;  // only tasks rated from lowestLevel to highestLevel; 0 and 0 for all
    int highestLevel = 0;
    int riddlesPerTask = 0;   // at most this many givens as riddles, the others printed; 0 for all
    bool headerBand = false;  // "Name: … Klasse: … Datum: …" above each task
    std::string title;        // above the header band; shows the band too
    std::string answerFile;   // the answer key as a PDF of its own
    RiddleChoice riddles;     // riddles by grade and topic (--klasse, --themen); every riddle by default
};

struct SheetCommand {
    std::optional<SheetOptions> options;  // set when there is work to do
    int exitCode = 0;                     // otherwise the program ends with this code ...
    std::string out;                      // ... after writing these to standard output
    std::string err;                      // and standard error
};

constexpr int kUsageError = 2;
constexpr std::uint32_t kLargestCount = 100000;

SheetCommand parseSheetCommand(int argc, const char* const* argv);
