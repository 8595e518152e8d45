// The commands "hint" and "rate" of quadrelo-tool: the logical solver's next step and its rating
// for each grid line of standard input.
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>

struct HintOptions {
    bool stages = false;  // --stufen: every stage's text after the step
};

struct RateOptions {
    bool ladder = false;  // --leiter: the ladder of levels instead of ratings
};

CLI::App* addHintCommand(CLI::App& app, HintOptions& options);
CLI::App* addRateCommand(CLI::App& app, RateOptions& options);

// Both return the exit status: 1 when a line was malformed, 0 otherwise.
int runHint(const HintOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
int runRate(const RateOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
