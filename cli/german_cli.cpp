#include "cli/german_cli.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/whole_number.h"

namespace {

// CLI11 builds each error text from an English template; "{}" marks the pieces it fills in, and
// "{0}", "{1}" … place those pieces in the German text. The templates are those of CLI11 2.1.
struct Translation {
    std::string_view english;
    std::string_view german;
};

// The class of an error decides its templates. (Its get_name() is no guide: CLI11 2.1 gives an
// ExtrasError the name of the command it was found in.)
template <class Error>
bool isA(const CLI::Error& error) {
    return dynamic_cast<const Error*>(&error) != nullptr;
}

struct ErrorTranslations {
    bool (*matches)(const CLI::Error&);
    std::vector<Translation> translations;
};

// Only the faults the programs' options can meet: an unknown word, a missing option or value, an
// option given twice, a flag given a value it cannot read. Numbers are checked by wholeNumber, which speaks
// German.
const std::vector<ErrorTranslations>& errorTranslations() {
    static const std::vector<ErrorTranslations> table = {
        {isA<CLI::ExtrasError>,
         {{"The following argument was not expected: {}", "Unerwartetes Argument: {0}"},
          {"The following arguments were not expected: {}", "Unerwartete Argumente: {0}"}}},
        {isA<CLI::RequiredError>, {{"{} is required", "{0} fehlt, die Angabe ist Pflicht."}}},
        {isA<CLI::ArgumentMismatch>,
         {{"{}: {} required {} missing", "{0}: Der Wert fehlt."},
          {"{}: At Most {} required but received {}",
           "{0}: Zu viele Werte (erlaubt: {1}, angegeben: {2})."}}},
        // A flag given a value it cannot read ("--answers=ja").
        {isA<CLI::ConversionError>, {{"Could not convert: {} = {}", "{0}: '{1}' ist kein gültiger Wert."}}},
    };
    return table;
}

// Reads `text` against a template: gives the pieces that stand where the template has "{}", or
// nothing when the text has another form. A piece ends at the first place where the template's
// text after it follows; the last piece runs to the template's end.
std::optional<std::vector<std::string>> readAgainst(std::string_view pattern, std::string_view text) {
    constexpr std::string_view kHole = "{}";
    std::size_t hole = pattern.find(kHole);
    const std::string_view head = pattern.substr(0, hole);
    if (!text.starts_with(head)) return std::nullopt;
    text.remove_prefix(head.size());
    std::vector<std::string> pieces;
    while (hole != std::string_view::npos) {
        pattern.remove_prefix(hole + kHole.size());
        hole = pattern.find(kHole);
        const std::string_view literal = pattern.substr(0, hole);
        std::size_t end = text.find(literal);
        if (hole == std::string_view::npos)
            end = text.ends_with(literal) ? text.size() - literal.size() : std::string_view::npos;
        if (end == std::string_view::npos) return std::nullopt;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + literal.size());
    }
    if (!text.empty()) return std::nullopt;
    return pieces;
}

std::string fillIn(std::string_view german, const std::vector<std::string>& pieces) {
    std::string result(german);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const auto at = result.find(mark); at != std::string::npos)
            result.replace(at, mark.size(), pieces[i]);
    }
    return result;
}

std::optional<std::string> translate(const std::vector<Translation>& table, std::string_view english) {
    for (const Translation& translation : table)
        if (const auto pieces = readAgainst(translation.english, english))
            return fillIn(translation.german, *pieces);
    return std::nullopt;
}

// CLI11's formatter with the headings of option groups looked up among its labels.
class GermanFormatter : public CLI::Formatter {
public:
    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> options) const override {
        return CLI::Formatter::make_group(get_label(group), isPositional, std::move(options));
    }
};

// "task, solve oder rate"
std::string listWithOr(const std::vector<std::string>& names) {
    std::string result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) result += i + 1 == names.size() ? " oder " : ", ";
        result += names[i];
    }
    return result;
}

// The command line that shows the help of the command the error belongs to: "quadrelo-tool task --help".
std::string helpCall(const CLI::App& app) {
    std::string call = app.get_name();
    for (const CLI::App* command = &app; !command->get_subcommands().empty();) {
        command = command->get_subcommands().front();
        call += " " + command->get_name();
    }
    return call + " --help";
}

std::string failureMessage(const CLI::App& app, const std::string& text) {
    return app.get_name() + ": " + text + "\nHilfe: " + helpCall(app) + "\n";
}

}  // namespace

void speakGerman(CLI::App& app) {
    const auto formatter = std::make_shared<GermanFormatter>();
    for (const auto& [english, german] : std::vector<std::pair<std::string, std::string>>{
             {"Usage", "Aufruf"},
             {"Options", "Optionen"},
             {"OPTIONS", "OPTIONEN"},
             {"SUBCOMMAND", "BEFEHL"},
             {"SUBCOMMANDS", "BEFEHLE"},
             {"Positionals", "Argumente"},
             {"REQUIRED", "PFLICHT"},
             {"Env", "Umgebung"},
             {"Needs", "braucht"},
             {"Excludes", "schließt aus"},
             {"UINT", "ZAHL"},
             {"INT", "ZAHL"},
             {"FLOAT", "ZAHL"},
             {"TEXT:FILE", "DATEI"},
             {"TEXT:DIR", "ORDNER"},
         })
        formatter->label(english, german);
    app.formatter(formatter);
    // Commands added later take their group heading, their help option and failure message from here.
    app.group("Befehle");
    app.set_help_flag("-h,--help", "Zeigt diese Hilfe und endet");
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failureMessage(*failed, germanErrorText(error));
    });
}

std::string germanErrorText(const CLI::Error& error) {
    const std::string english = error.what();
    // "<option>: <what the validator said>": the programs' validators speak German already.
    if (isA<CLI::ValidationError>(error)) return english;
    for (const ErrorTranslations& entry : errorTranslations())
        if (entry.matches(error))
            if (auto german = translate(entry.translations, english)) return *german;
    return "Ungültiger Aufruf.";
}

CLI::Validator notEmpty(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) -> std::string { return text.empty() ? what + " ist leer." : ""; },
        "");
}

CLI::Validator wholeNumber(std::uint32_t min, std::uint32_t max) {
    const std::string range = std::to_string(min) + " bis " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            const std::optional<std::uint32_t> value = parseWholeNumber(text, min, max);
            if (!value) return "'" + text + "' ist keine ganze Zahl von " + range + ".";
            text = std::to_string(*value);
            return {};
        },
        "");
}

int reportParseError(const CLI::App& app, const CLI::ParseError& error, int usageExitCode, std::ostream& out,
                     std::ostream& err) {
    // --help is the one "error" that succeeds.
    return app.exit(error, out, err) == 0 ? 0 : usageExitCode;
}

int reportMissingCommand(const CLI::App& app, int usageExitCode) {
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    std::cerr << failureMessage(app, "Es fehlt ein Befehl: " + listWithOr(names) + ".");
    return usageExitCode;
}
