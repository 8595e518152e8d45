#include "cli/sheet_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <sstream>

#include "cli/german_cli.h"
#include "cli/level_option.h"
#include "cli/riddle_options.h"
#include "cli/whole_number.h"
#include "levels/level_draw.h"
#include "logic/techniques.h"
#include "pdf/same_file.h"
#include "task/catalogue.h"
#include "task/own_riddles.h"
#include "worksheet/sheet_texts.h"

namespace {

// A title is one line of print: no line break, and more than blanks.
CLI::Validator oneLineTitle() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            if (text.find_first_of("\n\r\v\f") != std::string::npos)
                return "Der Titel muss in einer Zeile stehen, ohne Zeilenumbruch.";
            if (text.find_first_not_of(" \t") == std::string::npos)
                return "Der Titel besteht nur aus Leerzeichen.";
            return {};
        },
        "");
}

CLI::Validator setCodeCheck() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            std::string why;
            const std::optional<SetChoices> choices = readSetCode(text, logic::kGuessing, &why);
            if (!choices) return why;
            const LevelRange levels{choices->lowestLevel, choices->highestLevel};
            if (!reachable(levels))
                return "„" + text + "“: Keine Aufgabe hat eine Stufe von " + std::to_string(levels.lowest) +
                       " bis " + std::to_string(levels.highest) + ".";
            return {};
        },
        "");
}

// A set made with the class's own riddles is made again only from the same file, and one made
// without them only without a file.
void checkOwnRiddles(const std::string& code, const RiddleChoice& riddles) {
    const std::string made = readSetCode(code, logic::kGuessing)->ownRiddles;
    const std::string given = riddles.own ? riddles.own->fingerprint : std::string();
    if (made == given) return;
    if (given.empty())
        throw CLI::ValidationError("--satz",
                                   "Der Satz „" + code +
                                       "“ wurde mit eigenen Rätseln gemacht; bitte dieselbe Datei mit "
                                       "--eigene angeben.");
    if (made.empty())
        throw CLI::ValidationError(
            "--eigene",
            "Der Satz „" + code + "“ wurde ohne eigene Rätsel gemacht; --eigene passt nicht dazu.");
    throw CLI::ValidationError("--eigene", "Die Datei ist nicht die, mit der der Satz „" + code +
                                               "“ gemacht wurde: ihr Fingerabdruck ist E" + given +
                                               ", der Satz verlangt E" + made + ".");
}

}  // namespace

SheetCommand parseSheetCommand(int argc, const char* const* argv) {
    CLI::App app{
        "Schreibt K Rätsel-Sudokus als Arbeitsblätter in eine PDF-Datei, eine A4-Seite je Aufgabe;\n"
        "auf Wunsch folgen die Lösungen. Der Satz-Code in der Fußzeile macht denselben Satz noch einmal.",
        "quadrelo-sheets"};
    speakGerman(app);
    app.footer("Rückgabewerte: 0 geschrieben, 1 Datei nicht schreibbar, 2 falscher Aufruf.\n");
    SheetOptions options;
    LevelRange levels;
    std::string code;
    CLI::Option* seed =
        app.add_option("--seed", options.seed, "Startwert des Zufallsgenerators, 0 bis 4294967295")
            ->transform(wholeNumber(0, kLargestWholeNumber));
    CLI::Option* count = app.add_option("--count", options.count, "Anzahl der Aufgaben, 1 bis 100000")
                             ->transform(wholeNumber(1, kLargestCount));
    app.add_option("-o,--output", options.output,
                   "die PDF-Datei; sie entsteht erst, wenn alle Seiten fertig sind")
        ->type_name("DATEI")
        ->required()
        ->check(notEmpty("Der Dateiname"));
    app.add_flag("--answers", options.answers, "hängt die Lösungen an, vier Aufgaben je Seite");
    CLI::Option* stufe = addLevelOption(app, levels);
    CLI::Option* raetsel =
        app.add_option(
               "--raetsel", options.riddlesPerTask,
               "höchstens R Rätsel je Aufgabe, 1 bis 81; die übrigen Vorgaben stehen als Ziffern im Feld")
            ->transform(wholeNumber(1, kMostRiddles));
    const RiddleOptions riddleOptions = addRiddleOptions(app, options.riddles);
    CLI::Option* satz =
        app.add_option(
               "--satz", code,
               "macht den Satz mit diesem Code noch einmal (aus der Fußzeile, etwa 7/28/S3-9/R12); "
               "ersetzt --seed, --count, --stufe, --raetsel, --klasse, --themen und --sprache; ein Satz mit "
               "eigenen Rätseln braucht dieselbe Datei mit --eigene")
            ->type_name("CODE")
            ->check(setCodeCheck());
    app.add_flag("--kopf", options.headerBand, "Kopfzeile \"Name, Klasse, Datum\" über jeder Aufgabe");
    app.add_option("--titel", options.title, "Überschrift über der Kopfzeile (schließt --kopf ein)")
        ->check(notEmpty("Der Titel"))
        ->check(oneLineTitle());
    app.add_option("--loesungen", options.answerFile, "schreibt die Lösungen in diese eigene PDF-Datei")
        ->type_name("DATEI")
        ->check(notEmpty("Der Dateiname"));
    app.add_flag("--fortschritt", options.progressLines,
                 "schreibt nach jeder Seite eine Zeile \"k/n\" auf die Standardausgabe (für Programme)");

    std::ostringstream out, err;
    try {
        app.parse(argc, argv);
        if (*satz) {
            for (const CLI::Option* shaping : {seed, count, stufe, raetsel, riddleOptions.klasse,
                                               riddleOptions.themen, riddleOptions.sprache})
                if (*shaping)
                    throw CLI::ValidationError(
                        shaping->get_name(), "--satz legt Startwert, Anzahl, Stufen und Rätsel schon fest.");
            checkOwnRiddles(code, options.riddles);
        } else {
            if (!*seed) throw CLI::RequiredError("--seed");
            if (!*count) throw CLI::RequiredError("--count");
        }
        // The key's file would replace the sheet it belongs to, under any of its names.
        if (!options.answerFile.empty() && nameSameFile(options.answerFile, options.output))
            throw CLI::ValidationError("--loesungen", "„" + options.answerFile + "“ und „" + options.output +
                                                          "“ sind dieselbe Datei; die Lösungen brauchen eine "
                                                          "andere Datei als die Arbeitsblätter.");
    } catch (const CLI::ParseError& error) {
        const int code = reportParseError(app, error, kUsageError, out, err);
        return {std::nullopt, code, out.str(), err.str()};
    }
    if (*satz) {
        std::shared_ptr<const OwnRiddles> own = options.riddles.own;
        static_cast<SetChoices&>(options) = *readSetCode(code, logic::kGuessing);
        options.riddles.own = std::move(own);
    } else {
        if (options.riddles.own) options.ownRiddles = options.riddles.own->fingerprint;
        options.lowestLevel = levels.lowest;
        options.highestLevel = levels.highest;
    }
    if (!options.title.empty()) options.headerBand = true;
    std::ostringstream note;
    warnOfFewSudokus({options.lowestLevel, options.highestLevel}, options.count, note);
    if (options.lowestLevel == 0 && options.highestLevel == 0) {
        const int different = options.count <= static_cast<std::uint32_t>(kDrawnPuzzles)
                                  ? differentPlainPuzzles(options.seed, options.count, options.riddles)
                                  : -1;
        if (const std::string repeats = plainRepeatsNote(different, options.count); !repeats.empty())
            note << "Hinweis: " << repeats << '\n';
    }
    return {options, 0, {}, note.str()};
}
