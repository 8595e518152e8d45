/*
 * Answers grid lines from an input stream with the solver's next step or with a difficulty rating.
 * Each line goes through forEachGridLine, which parses it and settles the exit status, and then
 * through readLogicGrid before a hint or rating is computed. A grid reported as "faulty" is an
 * ordinary answer and leaves the exit status alone, unlike a malformed line. The add functions
 * bind CLI11 flags to the caller's option structs, which must therefore outlive parsing; the run
 * functions read them afterwards.
 */
#include "tools/hint_commands.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "grid/grid_line.h"
#include "logic/hint_stages.h"
#include "logic/logical_hint.h"
#include "logic/rating.h"
#include "logic/solution.h"
#include "tools/grid_lines.h"

namespace {

using namespace logic;

const char* const kLineFormat =
    "Jede Zeile enthält 81 Zeichen, Zeile A zuerst und darin Spalte 1 zuerst: eine Ziffer 1 bis 9 ist\n"
    "gesetzt, jedes andere Zeichen ist ein offenes Feld.\n";

// "Stufen: 1 letztes freies Feld, …, <kGuessing> keine davon: Probieren.", from the ladder's names,
// wrapped to the width of the other help texts.
std::string levelList() {
    // `text` collects the whole result, while `line` mirrors only its last line, so that the width
    // can be measured.
    std::string text = "Stufen:", line = text;
    for (int level = kLastFreeCell; level <= kGuessing; ++level) {
        const std::string item = std::to_string(level) + (level == kGuessing ? " keine davon: " : " ") +
                                 listedTechniqueName(level) + (level == kGuessing ? "." : ",");
        // The 1 is the joining space. After a line of 80 bytes, an item of 11 gives 92 and still
        // fits, while one of 12 gives 93 and starts a new line. Bytes are counted, so multi-byte
        // characters make a line wrap early.
        if (line.size() + 1 + item.size() > 92) {
            text += "\n" + item;
            line = item;
        } else {
            text += " " + item;
            line += " " + item;
        }
    }
    return text;
}

// Each line's grid as the logical solver reads it, or nothing when a digit repeats in a row, column
// or box.
template <typename Answer>
int forEachGrid(std::istream& in, std::ostream& err, Answer&& answer) {
    return forEachGridLine(in, err, [&](const CellGrid& grid) {
        const LogicGrid logicGrid = readLogicGrid(grid);
        // Only repeated digits become nullopt here. A grid that merely lacks a solution is passed
        // on, and runRate prints "faulty" for it when rateGrid returns kFaulty.
        answer(hasRepeatedDigit(logicGrid) ? std::nullopt : std::optional<LogicGrid>(logicGrid));
    });
}

}  // namespace

CLI::App* addHintCommand(CLI::App& app, HintOptions& options) {
    CLI::App* hint = app.add_subcommand(
        "hint", "Nennt je Zeile der Standardeingabe den nächsten logischen Schritt, wie Strg+T");
    hint->add_flag("--stufen", options.stages,
                   "schreibt nach der Zeile des Schritts jede Stufe des Tipps und eine Leerzeile");
    // The std::string must come first, because two character pointers cannot be joined with +.
    hint->footer(
        std::string(kLineFormat) +
        "Ausgabe je Zeile: Stufe, Feld und Ziffer (\"5 C4 7\"); \"0 - -\" für ein volles Raster,\n\"" +
        std::to_string(kGuessing) +
        " - -\", wenn nur Probieren hilft, \"faulty - -\", wenn sich eine Ziffer in einer Zeile,\n"
        "Spalte oder einem Block wiederholt oder das Raster keine Lösung hat.\n"
        "Mit --stufen folgen darauf die Texte der Stufen, ganz, wie ein Bildschirmleser sie nach Strg+T\n"
        "vorliest, je einer in einer Zeile mit seiner Nummer davor (\"1 Schau auf Spalte 2.\"), und eine\n"
        "Leerzeile; die Statuszeile zeigt lange Texte kürzer.\n" +
        levelList());
    return hint;
}

CLI::App* addRateCommand(CLI::App& app, RateOptions& options) {
    CLI::App* rate = app.add_subcommand(
        "rate", "Bewertet jede Zeile der Standardeingabe nach ihrem schwersten logischen Schritt");
    rate->add_flag("--leiter", options.ladder,
                   "schreibt statt der Bewertungen die Stufen, eine je Zeile: Nummer und Name (\"13 Empty "
                   "Rectangle\")");
    rate->footer(
        std::string(kLineFormat) + "Ausgabe je Zeile: die Stufe 1 bis " + std::to_string(kGuessing) +
        ", der schwerste Schritt auf dem Weg, den die Tipps gehen,\n"
        "0 für ein volles Raster, \"faulty\", wenn sich eine Ziffer in einer Zeile, Spalte oder einem\n"
        "Block wiederholt oder das Raster keine Lösung hat.\n" +
        levelList());
    return rate;
}

int runHint(const HintOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Uses forEachGridLine directly, since hintSteps below needs the CellGrid as well as the
    // LogicGrid.
    return forEachGridLine(in, err, [&](const CellGrid& line) {
        const LogicGrid grid = readLogicGrid(line);
        // The techniques are sound only where there is a solution.
        if (hasRepeatedDigit(grid) || !solveGrid(grid)) {
            // With --stufen the blank line follows here too, so every answer ends the same way for
            // a reader that splits on blank lines.
            out << "faulty - -\n" << (options.stages ? "\n" : "");
            return;
        }
        const LogicalHint hint = findHint(grid);
        // A negative cell means there is no cell or digit to name, so only the level is printed.
        if (hint.cell < 0)
            out << hint.level << " - -\n";
        else
            out << hint.level << ' ' << cellName(hint.cell) << ' ' << hint.digit << '\n';
        if (!options.stages) return;
        // The whole texts, as the ear hears them, without their lead " Tipp: ".
        const std::vector<HintStep> steps = hintSteps(CellGrid{}, line);
        // Cuts after the first ": ", so later colons stay: in " Tipp: Schau" it is found at 5 and
        // the text starts at 7. This relies on each step's text having that lead.
        for (std::size_t i = 0; i < steps.size(); ++i)
            out << i + 1 << ' ' << steps[i].text.substr(steps[i].text.find(": ") + 2) << '\n';
        out << '\n';
    });
}

int runRate(const RateOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // The ladder needs no grids, so this returns before the input is touched.
    if (options.ladder) {
        for (int level = kLastFreeCell; level <= kGuessing; ++level)
            out << level << ' ' << listedTechniqueName(level) << '\n';
        return 0;
    }
    return forEachGrid(in, err, [&out](const std::optional<LogicGrid>& grid) {
        const int rating = grid ? rateGrid(*grid) : kFaulty;
        if (rating == kFaulty)
            out << "faulty\n";
        else
            out << rating << '\n';
    });
}
