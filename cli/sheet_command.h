// The command line of quadrelo-sheets: what to write, or why nothing is written.
#pragma once

#include <optional>
#include <string>

#include "worksheet/sheet_options.h"

struct SheetCommand {
    std::optional<SheetOptions> options;  // set when there is work to do
    int exitCode = 0;                     // otherwise the program ends with this code ...
    std::string out;                      // ... after writing these to standard output
    std::string err;                      // and standard error
};

constexpr int kUsageError = 2;

SheetCommand parseSheetCommand(int argc, const char* const* argv);
