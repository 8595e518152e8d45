#include "cli/riddle_options.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "cli/german_cli.h"
#include "task/own_riddles.h"

namespace {

// A riddle file is a page of text; anything far larger is not one.
constexpr std::streamsize kLargestRiddleFile = 1 << 20;

std::string gradeRangeText() {
    return std::to_string(kLowestGrade) + " bis " + std::to_string(kHighestGrade);
}

std::shared_ptr<const OwnRiddles> ownRiddlesFrom(const std::string& path) {
    const std::string quoted = "„" + path + "“";
    std::ifstream file(path, std::ios::binary);
    if (!file) throw CLI::ValidationError("--eigene", "Die Datei " + quoted + " kann nicht gelesen werden.");
    std::string content(static_cast<std::size_t>(kLargestRiddleFile) + 1, '\0');
    file.read(content.data(), kLargestRiddleFile + 1);
    if (file.bad())
        throw CLI::ValidationError("--eigene", "Die Datei " + quoted + " kann nicht gelesen werden.");
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (content.size() > static_cast<std::size_t>(kLargestRiddleFile))
        throw CLI::ValidationError("--eigene", "Die Datei " + quoted +
                                                   " ist größer als 1 MiB; eine Rätseldatei "
                                                   "hält eine Zeile je Rätsel.");
    OwnRiddlesRead read = readOwnRiddles(content);
    if (!read.riddles) throw CLI::ValidationError("--eigene", quoted + ", " + read.error);
    return std::make_shared<const OwnRiddles>(std::move(*read.riddles));
}

}  // namespace

RiddleOptions addRiddleOptions(CLI::App& app, RiddleChoice& choice) {
    CLI::Option* klasse =
        app.add_option_function<std::string>(
               "--klasse",
               [&choice](const std::string& text) {
                   const GradeSpan span = *readGradeSpan(text);
                   choice.highestGrade = span.highest;
                   choice.lowestGrade = span.lowest == span.highest ? 0 : span.lowest;
               },
               "Rätsel für eine Klasse dieser Stufe, " + gradeRangeText() +
                   ", oder für eine gemischte Gruppe A-B (etwa 5-6): die meisten aus den Stufen K-2 bis K, "
                   "die übrigen leichter, keines darüber")
            ->type_name("K")
            ->check(CLI::Validator(
                [](const std::string& text) -> std::string {
                    if (readGradeSpan(text)) return {};
                    return "'" + text + "' ist keine Klasse: erwartet wird eine Stufe K oder A-B mit " +
                           gradeRangeText() + ", A nicht über B.";
                },
                ""));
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
    CLI::Option* sprache =
        app.add_option_function<std::string>(
               "--sprache", [&choice](const std::string& name) { choice.language = *languageNamed(name); },
               "die zweite Fremdsprache der Klasse neben Englisch: franzoesisch, latein oder spanisch; "
               "ohne sie fragt kein Rätsel nach einer zweiten Fremdsprache")
            ->type_name("SPRACHE")
            ->check(CLI::Validator(
                [](const std::string& name) -> std::string {
                    if (languageNamed(name)) return {};
                    return "'" + name +
                           "' ist keine Sprache der Wahl: erwartet wird franzoesisch, latein oder "
                           "spanisch.";
                },
                ""));
    CLI::Option* eigene =
        app.add_option_function<std::string>(
               "--eigene", [&choice](const std::string& path) { choice.own = ownRiddlesFrom(path); },
               "eigene Rätsel der Klasse aus dieser UTF-8-Textdatei, eines je Zeile: Ziffer, dann ';' oder "
               "Tabulator, dann der Text (etwa \"7; Anzahl der Zwerge bei Schneewittchen\"); sie kommen vor "
               "den Rätseln des Programms")
            ->type_name("DATEI")
            ->check(notEmpty("Der Dateiname"));
    return {klasse, themen, sprache, eigene};
}
