#include "cli/sheet_options.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <sstream>

#include "cli/german_cli.h"
#include "cli/level_option.h"
#include "cli/riddle_options.h"

namespace {

constexpr std::uint32_t kLargestSeed = std::numeric_limits<std::uint32_t>::max();

}  // namespace

SheetCommand parseSheetCommand(int argc, const char* const* argv) {
    CLI::App app{
        "Schreibt K Rätsel-Sudokus als Arbeitsblätter in eine PDF-Datei, eine A4-Seite je Aufgabe,\n"
        "so wie \"Aufgabe drucken\" sie druckt; auf Wunsch folgen die Lösungen.",
        "quadrelo-sheets"};
    speakGerman(app);
    app.footer("Rückgabewerte: 0 geschrieben, 1 Datei nicht schreibbar, 2 falscher Aufruf.\n");
    SheetOptions options;
    LevelRange levels;
    app.add_option("--seed", options.seed, "Startwert des Zufallsgenerators, 0 bis 4294967295")
        ->required()
        ->transform(wholeNumber(0, kLargestSeed));
    app.add_option("--count", options.count, "Anzahl der Aufgaben, 1 bis 100000")
        ->required()
        ->transform(wholeNumber(1, kLargestCount));
    app.add_option("-o,--output", options.output,
                   "die PDF-Datei; sie entsteht erst, wenn alle Seiten fertig sind")
        ->type_name("DATEI")
        ->required()
        ->check(notEmpty("Der Dateiname"));
    app.add_flag("--answers", options.answers, "hängt die Lösungen an, sechs Aufgaben je Seite");
    addLevelOption(app, levels);
    app.add_option("--raetsel", options.riddlesPerTask,
                   "höchstens R Rätsel je Aufgabe, 1 bis 81; die übrigen Vorgaben stehen als Ziffern im Feld")
        ->transform(wholeNumber(1, 81));
    addRiddleOptions(app, options.riddles);
    app.add_flag("--kopf", options.headerBand, "Kopfzeile \"Name, Klasse, Datum\" über jeder Aufgabe");
    app.add_option("--titel", options.title, "Überschrift über der Kopfzeile (schließt --kopf ein)")
        ->check(notEmpty("Der Titel"));
    app.add_option("--loesungen", options.answerFile, "schreibt die Lösungen in diese eigene PDF-Datei")
        ->type_name("DATEI")
        ->check(notEmpty("Der Dateiname"));

    std::ostringstream out, err;
    try {
        app.parse(argc, argv);
        // The key's file would replace the sheet it belongs to.
        if (options.answerFile == options.output)
            throw CLI::ValidationError("--loesungen",
                                       "Die Lösungen brauchen eine andere Datei als --output.");
    } catch (const CLI::ParseError& error) {
        const int code = reportParseError(app, error, kUsageError, out, err);
        return {std::nullopt, code, out.str(), err.str()};
    }
    if (!options.title.empty()) options.headerBand = true;
    options.lowestLevel = levels.lowest;
    options.highestLevel = levels.highest;
    return {options, 0, {}, {}};
}
