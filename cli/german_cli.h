// German for the command-line programs: CLI11's help headings in German, its parse errors said in
// German, and the whole-number options they share.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

// Makes the help and the error messages of `app` German. Call it before adding options and
// commands: they take the German headings and help option from the program they belong to.
void speakGerman(CLI::App& app);

// The German text of a CLI11 error, without the hint to --help. Errors of validators (which all speak
// German) keep their text; an error no option of the programs can cause becomes "Ungültiger Aufruf.".
std::string germanErrorText(const CLI::Error& error);

// Plain decimal numbers from `min` to `max` (see parseWholeNumber), handed on without leading zeros:
// CLI11 itself would read "010" as octal, "0x10" as hexadecimal and " 5" as 5.
CLI::Validator wholeNumber(std::uint32_t min, std::uint32_t max);

// Refuses an empty value: "<what> ist leer.".
CLI::Validator notEmpty(const std::string& what);

// Ends the parse of a program made German by speakGerman: --help prints the help and gives 0,
// every other error prints its German message and the hint to --help and gives `usageExitCode`.
// The help and the message go to `out` and `err`.
int reportParseError(const CLI::App& app, const CLI::ParseError& error, int usageExitCode,
                     std::ostream& out = std::cout, std::ostream& err = std::cerr);

// For a program whose command was left out: names its commands, hints at --help and gives
// `usageExitCode`.
int reportMissingCommand(const CLI::App& app, int usageExitCode);
