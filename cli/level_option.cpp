#include "cli/level_option.h"

#include <string>

#include "cli/whole_number.h"
#include "logic/level_bands.h"
#include "logic/techniques.h"
#include "worksheet/sheet_texts.h"

namespace {

std::string levelList(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels)
        text += (text.empty() ? "" : ", ") + std::to_string(level);
    return text;
}

// One end of a range: a level's number, or a band's name, read as its lowest or highest level.
std::optional<int> readEnd(std::string_view text, int top, bool lowEnd) {
    if (const auto number = parseWholeNumber(text, 1, static_cast<std::uint32_t>(top)))
        return static_cast<int>(*number);
    const std::optional<logic::LevelBand> band = logic::findBand(text);
    if (!band || band->lowest > top) return std::nullopt;
    return lowEnd ? band->lowest : std::min(band->highest, top);
}

}  // namespace

std::optional<LevelRange> parseLevelRange(std::string_view text, int top) {
    const std::size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    const std::optional<int> lowest = readEnd(first, top, true);
    const std::optional<int> highest = readEnd(last, top, false);
    if (!lowest || !highest || *lowest > *highest) return std::nullopt;
    return LevelRange{*lowest, *highest};
}

CLI::Option* addLevelOption(CLI::App& app, LevelRange& range) {
    const std::string top = std::to_string(logic::kGuessing);
    return app
        .add_option_function<std::string>(
            "--stufe",
            [&range](const std::string& text) { range = *parseLevelRange(text, logic::kGuessing); },
            "nur Aufgaben dieser Stufen, A-B oder A, 1 bis " + top +
                ", wie \"quadrelo-tool rate\" sie nennt, oder ihre Namen: " + logic::bandNameList() +
                " (etwa mittel, leicht-schwer, 5-7)")
        ->type_name("A-B")
        ->check(CLI::Validator(
            [top](const std::string& text) -> std::string {
                const std::optional<LevelRange> parsed = parseLevelRange(text, logic::kGuessing);
                if (!parsed)
                    return "'" + text +
                           "' ist kein Bereich von Stufen: erwartet wird A oder A-B mit 1 ≤ A ≤ B ≤ " + top +
                           " oder mit den Namen " + logic::bandNameList() + ".";
                if (!reachable(*parsed))
                    return "Keine Aufgabe hat eine Stufe von " + std::to_string(parsed->lowest) + " bis " +
                           std::to_string(parsed->highest) + "; es gibt die Stufen " +
                           levelList(reachableLevels()) + ".";
                return {};
            },
            ""));
}

void warnOfFewSudokus(LevelRange range, std::uint64_t count, std::ostream& err) {
    const std::string note = fewSudokusNote(range, differentSudokus(range), count);
    if (!note.empty()) err << "Hinweis: " << note << '\n';
}
