// The commands "hint" and "rate" of quadrelo-tool: the logical solver's next step and its rating
// for each grid line of standard input.
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>

CLI::App* addHintCommand(CLI::App& app);
CLI::App* addRateCommand(CLI::App& app);

// Both return the exit status: 1 when a line was malformed, 0 otherwise.
int runHint(std::istream& in, std::ostream& out, std::ostream& err);
int runRate(std::istream& in, std::ostream& out, std::ostream& err);
