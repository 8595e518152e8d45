#include "cli/level_option.h"

#include <string>

#include "cli/whole_number.h"
#include "logic/techniques.h"

namespace {

std::string levelList(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels)
        text += (text.empty() ? "" : ", ") + std::to_string(level);
    return text;
}

}  // namespace

std::optional<LevelRange> parseLevelRange(std::string_view text, int top) {
    const std::size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    const auto lowest = parseWholeNumber(first, 1, static_cast<std::uint32_t>(top));
    const auto highest = parseWholeNumber(last, 1, static_cast<std::uint32_t>(top));
    if (!lowest || !highest || *lowest > *highest) return std::nullopt;
    return LevelRange{static_cast<int>(*lowest), static_cast<int>(*highest)};
}

CLI::Option* addLevelOption(CLI::App& app, LevelRange& range) {
    const std::string top = std::to_string(logic::kGuessing);
    return app
        .add_option_function<std::string>(
            "--stufe",
            [&range](const std::string& text) { range = *parseLevelRange(text, logic::kGuessing); },
            "nur Aufgaben dieser Stufen, A-B oder A, 1 bis " + top + ", wie \"quadrelo-tool rate\" sie nennt")
        ->type_name("A-B")
        ->check(CLI::Validator(
            [top](const std::string& text) -> std::string {
                const std::optional<LevelRange> parsed = parseLevelRange(text, logic::kGuessing);
                if (!parsed)
                    return "'" + text +
                           "' ist kein Bereich von Stufen: erwartet wird A oder A-B mit 1 ≤ A ≤ B ≤ " + top +
                           ".";
                if (!reachable(*parsed))
                    return "Keine Aufgabe hat eine Stufe von " + std::to_string(parsed->lowest) + " bis " +
                           std::to_string(parsed->highest) + "; es gibt die Stufen " +
                           levelList(reachableLevels()) + ".";
                return {};
            },
            ""));
}
