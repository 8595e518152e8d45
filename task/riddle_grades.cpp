/*
 * Names, parses and looks up what riddles are chosen by: school grade, topic and a class's second
 * language. The readers for topic lists and grade spans accept an input whole or return nothing,
 * while the grade file's reader drops lines it cannot use and goes on. Its entries fill a table at
 * the first call of catalogueRiddleLevel, so later lookups are a plain array access.
 */
#include "task/riddle_grades.h"

#include <array>
#include <cassert>
#include <cctype>
#include <string>

#include "grid/text.h"
#include "task/catalogue_data.h"
#include "task/own_riddles.h"

namespace {

// Indexed by RiddleTopic's value, so the order must match the enum.
constexpr std::array<std::string_view, kRiddleTopics> kTopicNames = {"Rechnen", "Geometrie", "Sprache",
                                                                     "Natur", "Kultur"};

// Gives at least one part, since an empty line yields one empty field, and "a,,b" yields three.
// The parts are views into the line's characters, which must outlive them.
std::vector<std::string_view> fields(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

constexpr int kCatalogueRiddles = 30;

struct LanguageNames {
    SecondLanguage language;
    std::string_view option;
    std::string_view shown;
};
constexpr std::array<LanguageNames, 3> kLanguages = {
    {{SecondLanguage::franzoesisch, "franzoesisch", "Französisch"},
     {SecondLanguage::latein, "latein", "Latein"},
     {SecondLanguage::spanisch, "spanisch", "Spanisch"}}};

}  // namespace

std::string_view languageOptionName(SecondLanguage language) {
    for (const LanguageNames& names : kLanguages)
        if (names.language == language) return names.option;
    return {};
}

std::string_view languageName(SecondLanguage language) {
    for (const LanguageNames& names : kLanguages)
        if (names.language == language) return names.shown;
    return {};
}

// The option matches in either case, the printed name only exactly, hence the separate test for
// the lower-case form with the umlaut.
std::optional<SecondLanguage> languageNamed(std::string_view name) {
    for (const LanguageNames& names : kLanguages)
        if (equalIgnoringAsciiCase(name, names.option) || name == names.shown) return names.language;
    // The option as written with the umlaut.
    if (name == "französisch") return SecondLanguage::franzoesisch;
    return std::nullopt;
}

bool RiddleChoice::operator==(const RiddleChoice& other) const {
    // Own riddles compare by fingerprint, not by pointer, so the same file read twice makes equal
    // choices; no file counts as an empty fingerprint.
    const auto print = [](const RiddleChoice& choice) {
        return choice.own ? choice.own->fingerprint : std::string();
    };
    return highestGrade == other.highestGrade && topics == other.topics && lowestGrade == other.lowestGrade &&
           language == other.language && print(*this) == print(other);
}

std::string_view topicName(RiddleTopic topic) {
    return kTopicNames[static_cast<std::size_t>(topic)];
}

std::optional<RiddleTopic> topicNamed(std::string_view name) {
    for (int t = 0; t < kRiddleTopics; ++t)
        if (equalIgnoringAsciiCase(name, kTopicNames[static_cast<std::size_t>(t)]))
            return static_cast<RiddleTopic>(t);
    return std::nullopt;
}

std::string TopicSet::text() const {
    std::string joined;
    for (int t = 0; t < kRiddleTopics; ++t) {
        const auto topic = static_cast<RiddleTopic>(t);
        if (!contains(topic)) continue;
        if (!joined.empty()) joined += ',';
        for (const char c : topicName(topic))
            joined += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return joined;
}

// An empty list or a trailing comma leaves an empty field, which names no topic, so the whole list
// is refused. A repeated topic just sets its bit again.
std::optional<TopicSet> readTopicList(std::string_view list) {
    TopicSet set = TopicSet::none();
    for (const std::string_view name : fields(list, ',')) {
        const std::optional<RiddleTopic> topic = topicNamed(trimControl(name));
        if (!topic) return std::nullopt;
        set.add(*topic);
    }
    return set;
}

std::optional<GradeSpan> readGradeSpan(std::string_view text) {
    const std::size_t dash = text.find('-');
    // One or two characters, digits only, get as far as stoi, so it can neither throw nor
    // overflow; a sign or a blank is refused.
    const auto grade = [](std::string_view part) -> std::optional<int> {
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const int value = std::stoi(std::string(part));
        if (value < kLowestGrade || value > kHighestGrade) return std::nullopt;
        return value;
    };
    const std::optional<int> lowest = grade(text.substr(0, dash));
    // "7" becomes 7 to 7 and "5-6" becomes 5 to 6; in "5-6-7" the second part is "6-7" and fails
    // on its dash.
    const std::optional<int> highest = dash == std::string_view::npos ? lowest : grade(text.substr(dash + 1));
    if (!lowest || !highest || *lowest > *highest) return std::nullopt;
    return GradeSpan{*lowest, *highest};
}

// Checks the range of the grade only; digit and number are filtered where catalogueRiddleLevel
// fills its table.
std::vector<RiddleGradeEntry> readRiddleGrades(const CatalogueLines& lines) {
    std::vector<RiddleGradeEntry> entries;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == ';') continue;
        const std::vector<std::string_view> parts = fields(line, '\t');
        if (parts.size() != 5) continue;
        const std::optional<long> digit = toWholeNumber(parts[0]);
        const std::optional<long> number = toWholeNumber(parts[1]);
        const std::optional<long> grade = toWholeNumber(parts[2]);
        const std::optional<RiddleTopic> topic = topicNamed(parts[3]);
        if (!digit || !number || !grade || !topic) continue;
        if (*grade < kLowestGrade || *grade > kHighestGrade) continue;
        entries.push_back({static_cast<int>(*digit),
                           static_cast<int>(*number),
                           {static_cast<int>(*grade), *topic},
                           std::string(parts[4])});
    }
    return entries;
}

const CatalogueLines& riddleGradeLines() {
    static const CatalogueLines lines = splitLines(catalogue_data::riddleGrades());
    return lines;
}

RiddleLevel catalogueRiddleLevel(int digit, int number) {
    static const std::array<RiddleLevel, 9 * kCatalogueRiddles> table = [] {
        // A riddle without an entry keeps RiddleLevel's defaults, the highest grade and rechnen.
        // Where two entries name the same riddle, the later one wins.
        std::array<RiddleLevel, 9 * kCatalogueRiddles> levels{};
        for (const RiddleGradeEntry& entry : readRiddleGrades(riddleGradeLines()))
            if (entry.digit >= 1 && entry.digit <= 9 && entry.number >= 0 && entry.number < kCatalogueRiddles)
                levels[static_cast<std::size_t>((entry.digit - 1) * kCatalogueRiddles + entry.number)] =
                    entry.level;
        return levels;
    }();
    // Each digit has thirty slots: digit 3, number 4 is slot 2 * 30 + 4 = 64. Number 30 of digit 1
    // would land on number 0 of digit 2, so callers must keep to these ranges.
    assert(digit >= 1 && digit <= 9 && number >= 0 && number < kCatalogueRiddles);
    return table[static_cast<std::size_t>((digit - 1) * kCatalogueRiddles + number)];
}
