#include "cli/riddle_options.h"

#include <optional>
#include <string>

#include "cli/german_cli.h"

std::pair<CLI::Option*, CLI::Option*> addRiddleOptions(CLI::App& app, RiddleChoice& choice) {
    CLI::Option* klasse = app.add_option("--klasse", choice.highestGrade,
                                         "nur Rätsel, die eine Klasse dieser Stufe lösen kann, " +
                                             std::to_string(kLowestGrade) + " bis " +
                                             std::to_string(kHighestGrade) + "; Rechenrätsel füllen auf")
                              ->type_name("K")
                              ->transform(wholeNumber(kLowestGrade, kHighestGrade));
    CLI::Option* themen =
        app.add_option_function<std::string>(
               "--themen", [&choice](const std::string& list) { choice.topics = *readTopicList(list); },
               "nur Rätsel dieser Themen, durch Kommas getrennt: rechnen, geometrie, sprache, natur, kultur")
            ->type_name("LISTE")
            ->check(CLI::Validator(
                [](const std::string& list) -> std::string {
                    if (readTopicList(list)) return {};
                    return "'" + list +
                           "' ist keine Liste von Themen: erwartet werden Namen aus rechnen, geometrie, "
                           "sprache, "
                           "natur, kultur, durch Kommas getrennt.";
                },
                ""));
    return {klasse, themen};
}
