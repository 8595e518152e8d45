#include "sheets/sheet_options.h"

#include <CLI/CLI.hpp>
#include <limits>

#include "tools/whole_number.h"

namespace {

constexpr const char* kProgram = "quadrelo-sheets";

const char* const kHelp =
    "Aufruf: quadrelo-sheets --seed N --count K -o DATEI.pdf [--answers]\n"
    "\n"
    "Schreibt K Rätsel-Sudokus als Arbeitsblätter in eine PDF-Datei, eine A4-Seite je Aufgabe,\n"
    "so wie \"Aufgabe drucken\" sie druckt; auf Wunsch folgen die Lösungen.\n"
    "\n"
    "Optionen:\n"
    "  --seed N            Startwert des Zufallsgenerators, eine ganze Zahl von 0 bis 4294967295\n"
    "  --count K           Anzahl der Aufgaben, eine ganze Zahl von 1 bis 100000\n"
    "  -o, --output DATEI  die PDF-Datei; sie entsteht erst, wenn alle Seiten fertig sind\n"
    "  --answers           hängt die Lösungen an, sechs Aufgaben je Seite\n"
    "  -h, --help          zeigt diese Hilfe\n"
    "\n"
    "Rückgabewerte: 0 geschrieben, 1 Datei nicht schreibbar, 2 falscher Aufruf.\n";

std::string usageError(const std::string& reason) {
    return std::string(kProgram) + ": " + reason + "\nHilfe: quadrelo-sheets --help\n";
}

SheetCommand failure(const std::string& reason) {
    return {std::nullopt, kUsageError, {}, usageError(reason)};
}

}  // namespace

SheetCommand parseSheetCommand(int argc, const char* const* argv) {
    CLI::App app;
    app.set_help_flag();  // answered below in German
    app.allow_extras();
    bool help = false;
    std::string seed, count, output;
    bool answers = false;
    app.add_flag("-h,--help", help);
    app.add_option("--seed", seed)->take_last();
    app.add_option("--count", count)->take_last();
    app.add_option("-o,--output", output)->take_last();
    app.add_flag("--answers", answers);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // With extras allowed, what fails here is an option without its value; CLI11's message
        // begins with the option's name.
        const std::string message = error.what();
        const std::string name = message.substr(0, message.find_first_of(": "));
        if (name.starts_with('-')) return failure("Der Angabe " + name + " fehlt ihr Wert.");
        return failure("Der Aufruf ist ungültig.");
    }
    if (help) return {std::nullopt, 0, kHelp, {}};
    if (!app.remaining().empty()) return failure("Unbekannte Angabe „" + app.remaining().front() + "“.");
    for (const char* name : {"--seed", "--count", "-o"})
        if (app.count(name) == 0) return failure(std::string("Die Angabe ") + name + " fehlt.");

    SheetOptions options;
    const auto parsedSeed = parseWholeNumber(seed, 0, std::numeric_limits<std::uint32_t>::max());
    if (!parsedSeed)
        return failure("Der Startwert „" + seed + "“ ist keine ganze Zahl von 0 bis 4294967295.");
    const auto parsedCount = parseWholeNumber(count, 1, kLargestCount);
    if (!parsedCount) return failure("Die Anzahl „" + count + "“ ist keine ganze Zahl von 1 bis 100000.");
    if (output.empty()) return failure("Der Dateiname nach -o ist leer.");
    options.seed = *parsedSeed;
    options.count = *parsedCount;
    options.output = output;
    options.answers = answers;
    return {options, 0, {}, {}};
}
