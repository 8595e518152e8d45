// The command "make" of quadrelo-tool: new puzzles of one level, and the upkeep of the puzzle bank.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iosfwd>
#include <string>

struct MakeOptions {
    std::uint32_t level = 0;  // --stufe
    std::uint32_t count = 1;
    std::uint32_t seed = 1;
    std::string bank;  // --bank FILE
    std::uint32_t perLevel = 200;
    std::uint32_t minutes = 0;  // 0: no limit
    std::string relabel;        // --relabel FILE
};

CLI::App* addMakeCommand(CLI::App& app, MakeOptions& options);

// The exit status: 1 when the bank file cannot be read, written or does not read as a bank, else 0.
int runMake(const MakeOptions& options, std::ostream& out, std::ostream& err);
