// The command line of quadrelo-sheets: what to write, or why nothing is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SheetOptions {
    std::uint32_t seed = 0;
    std::uint32_t count = 0;
    std::string output;
    bool answers = false;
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
