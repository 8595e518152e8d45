/*
 * Writes a set's choices as a short text and reads such a text back. Writing puts seed and count
 * first and adds a field only where a choice departs from its default. Reading splits the text at
 * the separator, checks the first two parts as seed and count, then goes by the first letter of
 * each further part. It stops at the first bad part with a reason, so a refused code yields no
 * half-filled choices.
 */
#include "worksheet/set_code.h"

#include <array>
#include <cctype>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr char kSeparator = '/';

// A decimal number of digits only, within `lowest` to `highest`.
std::optional<std::uint64_t> number(std::string_view text, std::uint64_t lowest, std::uint64_t highest) {
    // Ten digits are enough for the largest seed, 4294967295, and even 9999999999 fits in 64 bits,
    // so the loop needs no overflow check. Signs and blanks fail the digit test; leading zeros
    // pass, so 007 reads as 7.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// The parts are views into the code's own characters, valid only as long as that text. An empty
// text gives one empty part, and a trailing separator adds an empty last one: 7/28/ gives 7, 28
// and an empty part, which readSetCode refuses.
std::vector<std::string_view> fields(std::string_view code) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = code.find(kSeparator, start);
        parts.push_back(
            code.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The codes must be in lower case, because languageOfCode lowers only the text it is given before
// comparing.
constexpr std::array<std::pair<SecondLanguage, std::string_view>, 3> kLanguageCodes = {
    {{SecondLanguage::franzoesisch, "fr"}, {SecondLanguage::latein, "la"}, {SecondLanguage::spanisch, "es"}}};

std::string_view languageCode(SecondLanguage language) {
    for (const auto& [known, code] : kLanguageCodes)
        if (known == language) return code;
    return {};
}

std::optional<SecondLanguage> languageOfCode(std::string_view code) {
    // The length is tested first, so both index reads stay inside the text. The casts to unsigned
    // char are needed because tolower is undefined for negative char values.
    for (const auto& [language, known] : kLanguageCodes)
        if (code.size() == 2 && std::tolower(static_cast<unsigned char>(code[0])) == known[0] &&
            std::tolower(static_cast<unsigned char>(code[1])) == known[1])
            return language;
    return std::nullopt;
}

bool isFingerprint(std::string_view text) {
    if (text.size() != 6) return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Returns the empty result itself, so a caller can store the reason and leave in one statement; a
// null why drops the reason.
std::optional<SetChoices> refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

}  // namespace

std::string setCode(const SetChoices& choices) {
    std::string code = std::to_string(choices.seed) + kSeparator + std::to_string(choices.count);
    if (choices.lowestLevel != 0 || choices.highestLevel != 0) {
        // The std::string is needed: a char plus a string literal would be pointer arithmetic, not
        // joining. Levels 3 to 9 give S3-9, 4 to 4 gives S4.
        code += kSeparator + std::string("S") + std::to_string(choices.lowestLevel);
        if (choices.highestLevel != choices.lowestLevel) code += "-" + std::to_string(choices.highestLevel);
    }
    if (choices.riddlesPerTask > 0)
        code += kSeparator + std::string("R") + std::to_string(choices.riddlesPerTask);
    if (choices.riddles.highestGrade > 0) {
        code += kSeparator + std::string("K");
        if (choices.riddles.lowestGrade > 0) code += std::to_string(choices.riddles.lowestGrade) + "-";
        code += std::to_string(choices.riddles.highestGrade);
    }
    if (!choices.riddles.topics.isAll()) {
        std::string topics = choices.riddles.topics.text();
        // Commas become plus signs here; readSetCode turns them back before it calls
        // readTopicList.
        for (char& c : topics)
            if (c == ',') c = '+';
        code += kSeparator + std::string("T") + topics;
    }
    if (choices.riddles.language != SecondLanguage::none)
        code += kSeparator + std::string("F") + std::string(languageCode(choices.riddles.language));
    if (!choices.ownRiddles.empty()) code += kSeparator + std::string("E") + choices.ownRiddles;
    return code;
}

std::optional<SetChoices> readSetCode(std::string_view code, int topLevel, std::string* why) {
    const std::string quoted = "„" + std::string(code) + "“";
    const std::vector<std::string_view> parts = fields(code);
    if (parts.size() < 2)
        return refuse(why, quoted + " ist kein Satz-Code: er beginnt mit Startwert und Anzahl, etwa 7/28.");
    SetChoices choices;
    const auto seed = number(parts[0], 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) return refuse(why, quoted + ": Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein.");
    choices.seed = static_cast<std::uint32_t>(*seed);
    const auto count = number(parts[1], 1, kLargestCount);
    if (!count)
        return refuse(why, quoted + ": Die Anzahl muss eine ganze Zahl von 1 bis " +
                               std::to_string(kLargestCount) + " sein.");
    choices.count = static_cast<std::uint32_t>(*count);
    // One slot per letter A to Z; the range test on the tag keeps the index inside it.
    std::array<bool, 26> seen{};
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string_view field = parts[i];
        // An empty part gets a tag outside A to Z, so it is refused before substr(1) could throw
        // on it.
        const char tag =
            field.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(field.front())));
        if (tag < 'A' || tag > 'Z')
            return refuse(why, quoted + ": Der Teil „" + std::string(field) + "“ ist unbekannt.");
        if (seen[static_cast<std::size_t>(tag - 'A')])
            return refuse(why, quoted + ": Der Teil " + std::string(1, tag) + " steht zweimal darin.");
        seen[static_cast<std::size_t>(tag - 'A')] = true;
        const std::string_view value = field.substr(1);
        if (tag == 'S') {
            const std::size_t dash = value.find('-');
            // Without a dash, substr(0, npos) is the whole value and highest copies lowest, so S4
            // reads as 4 to 4. S3- leaves an empty second number, which is refused.
            const auto lowest = number(value.substr(0, dash), 1, static_cast<std::uint64_t>(topLevel));
            const auto highest =
                dash == std::string_view::npos
                    ? lowest
                    : number(value.substr(dash + 1), 1, static_cast<std::uint64_t>(topLevel));
            if (!lowest || !highest || *lowest > *highest)
                return refuse(why, quoted + ": Die Stufen „" + std::string(value) +
                                       "“ sind keine Stufen von 1 bis " + std::to_string(topLevel) + ".");
            choices.lowestLevel = static_cast<int>(*lowest);
            choices.highestLevel = static_cast<int>(*highest);
        } else if (tag == 'R') {
            const auto riddles = number(value, 1, kMostRiddles);
            if (!riddles)
                return refuse(why, quoted + ": Die Rätsel je Aufgabe müssen eine Zahl von 1 bis " +
                                       std::to_string(kMostRiddles) + " sein.");
            choices.riddlesPerTask = static_cast<int>(*riddles);
        } else if (tag == 'K') {
            const std::size_t dash = value.find('-');
            const auto lowest = number(value.substr(0, dash), kLowestGrade, kHighestGrade);
            const auto highest = dash == std::string_view::npos
                                     ? lowest
                                     : number(value.substr(dash + 1), kLowestGrade, kHighestGrade);
            if (!lowest || !highest || *lowest > *highest)
                return refuse(why, quoted + ": Die Klasse muss eine Zahl von " +
                                       std::to_string(kLowestGrade) + " bis " +
                                       std::to_string(kHighestGrade) + " sein oder eine Gruppe A-B darin.");
            choices.riddles.highestGrade = static_cast<int>(*highest);
            // A group of one grade is stored like a single grade, with lowestGrade 0: K5-5 and K5
            // both give highestGrade 5, and setCode writes K5 for either.
            choices.riddles.lowestGrade = *lowest == *highest ? 0 : static_cast<int>(*lowest);
        } else if (tag == 'F') {
            const std::optional<SecondLanguage> language = languageOfCode(value);
            if (!language)
                return refuse(why, quoted + ": Die Sprache „" + std::string(value) +
                                       "“ ist keine aus fr (Französisch), la (Latein), es (Spanisch).");
            choices.riddles.language = *language;
        } else if (tag == 'E') {
            if (!isFingerprint(value))
                return refuse(why, quoted + ": Der Fingerabdruck der eigenen Rätsel „" + std::string(value) +
                                       "“ ist keiner aus sechs Hexadezimalziffern.");
            // Lowered so that A1B2C3 and a1b2c3 give equal choices. Appending starts from an empty
            // string, because a second E part is refused above.
            for (const char c : value)
                choices.ownRiddles += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (tag == 'T') {
            std::string list(value);
            for (char& c : list)
                if (c == '+') c = ',';
            const std::optional<TopicSet> topics = readTopicList(list);
            // The plus signs were replaced only in the copy, so a comma or blank in the value was
            // in the code itself and is refused: plus is the one separator a code may use.
            if (!topics || value.find_first_of(", ") != std::string_view::npos)
                return refuse(why, quoted + ": Die Themen „" + std::string(value) +
                                       "“ sind keine Themen aus rechnen, geometrie, sprache, natur, kultur.");
            choices.riddles.topics = *topics;
        } else {
            return refuse(why, quoted + ": Der Teil „" + std::string(field) + "“ ist unbekannt.");
        }
    }
    return choices;
}
