#include "tests/support/riddle_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

// ---- An independent reader of the made riddles: it works each text out as a pupil would. ----------

// Arithmetic on the printed signs: + - · : and "/" (fractions), brackets, ² and ³, decimal commas,
// a leading minus. Returns nothing for a text it cannot read.
class Arithmetic {
public:
    static std::optional<double> evaluate(const std::string& text) {
        Arithmetic reader(text);
        const std::optional<double> value = reader.sum();
        reader.blanks();
        if (!value || reader.at_ != reader.text_.size()) return std::nullopt;
        return value;
    }

private:
    explicit Arithmetic(std::string text) : text_(std::move(text)) {}

    void blanks() {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }
    bool take(std::string_view sign) {
        blanks();
        if (text_.compare(at_, sign.size(), sign) != 0) return false;
        at_ += sign.size();
        return true;
    }
    std::optional<double> sum() {
        std::optional<double> value = product();
        while (value) {
            if (take("+")) {
                const auto right = product();
                if (!right) return std::nullopt;
                *value += *right;
            } else if (take("-")) {
                const auto right = product();
                if (!right) return std::nullopt;
                *value -= *right;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> product() {
        std::optional<double> value = power();
        while (value) {
            if (take("·")) {
                const auto right = power();
                if (!right) return std::nullopt;
                *value *= *right;
            } else if (take(":") || take("/")) {
                const auto right = power();
                if (!right || *right == 0) return std::nullopt;
                *value /= *right;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> power() {
        std::optional<double> value = atom();
        while (value) {
            if (take("²"))
                *value = *value * *value;
            else if (take("³"))
                *value = *value * *value * *value;
            else
                break;
        }
        return value;
    }
    std::optional<double> atom() {
        if (take("-")) {
            const auto value = atom();
            if (!value) return std::nullopt;
            return -*value;
        }
        if (take("(")) {
            const auto value = sum();
            if (!value || !take(")")) return std::nullopt;
            return value;
        }
        blanks();
        std::string digits;
        while (at_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) {
            digits += text_[at_] == ',' ? '.' : text_[at_];
            ++at_;
        }
        if (digits.empty()) return std::nullopt;
        return std::stod(digits);
    }

    std::string text_;
    std::size_t at_ = 0;
};

double number(const std::string& text) {
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return std::stod(dotted);
}

int romanValue(const std::string& roman) {
    const std::map<char, int> worth = {{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}};
    int value = 0;
    for (std::size_t i = 0; i < roman.size(); ++i) {
        const int here = worth.at(roman[i]);
        const int next = i + 1 < roman.size() ? worth.at(roman[i + 1]) : 0;
        value += here < next ? -here : here;
    }
    return value;
}

int position(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

const std::vector<std::string> kWeekdays = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                            "Freitag", "Samstag",  "Sonntag"};
const std::vector<std::string> kMonths = {"Januar",    "Februar", "März",     "April",
                                          "Mai",       "Juni",    "Juli",     "August",
                                          "September", "Oktober", "November", "Dezember"};

// What a pupil knows: number words, how many corners a shape and how many legs an animal has.
int numberWord(const std::string& word) {
    static const std::map<std::string, int> kWords = {
        {"one", 1},          {"two", 2},           {"three", 3},          {"four", 4},       {"five", 5},
        {"six", 6},          {"seven", 7},         {"eight", 8},          {"nine", 9},       {"ten", 10},
        {"eleven", 11},      {"twelve", 12},       {"thirteen", 13},      {"fourteen", 14},  {"fifteen", 15},
        {"sixteen", 16},     {"seventeen", 17},    {"eighteen", 18},      {"nineteen", 19},  {"twenty", 20},
        {"un", 1},           {"deux", 2},          {"trois", 3},          {"quatre", 4},     {"cinq", 5},
        {"sept", 7},         {"huit", 8},          {"neuf", 9},           {"dix", 10},       {"onze", 11},
        {"douze", 12},       {"treize", 13},       {"quatorze", 14},      {"quinze", 15},    {"seize", 16},
        {"dix-sept", 17},    {"dix-huit", 18},     {"dix-neuf", 19},      {"vingt", 20},     {"unus", 1},
        {"duo", 2},          {"tres", 3},          {"quattuor", 4},       {"quinque", 5},    {"sex", 6},
        {"septem", 7},       {"octo", 8},          {"novem", 9},          {"decem", 10},     {"undecim", 11},
        {"duodecim", 12},    {"tredecim", 13},     {"quattuordecim", 14}, {"quindecim", 15}, {"sedecim", 16},
        {"septendecim", 17}, {"duodeviginti", 18}, {"undeviginti", 19},   {"viginti", 20}};
    return kWords.at(word);
}

int corners(const std::string& shape) {
    static const std::map<std::string, int> kCorners = {{"Kreis", 0},    {"Dreieck", 3},   {"Viereck", 4},
                                                        {"Quadrat", 4},  {"Rechteck", 4},  {"Fünfeck", 5},
                                                        {"Sechseck", 6}, {"Achteck", 8},   {"Siebeneck", 7},
                                                        {"Zehneck", 10}, {"Dreiecken", 3}, {"Quadraten", 4}};
    std::string stem = shape;
    for (const std::string ending : {"es", "s"})
        if (!kCorners.contains(stem) && stem.ends_with(ending))
            stem = stem.substr(0, stem.size() - ending.size());
    return kCorners.at(stem);
}

// What a pupil knows of a body: the owner by its noun ("Hund", "Hundes"), the part in singular
// or plural.
int bodyPart(std::string owner, const std::string& part) {
    static const std::map<std::string, std::map<std::string, int>> kBodies = {
        {"Mensch", {{"Nase", 1}, {"Mund", 1}, {"Augen", 2}, {"Ohren", 2}, {"Arme", 2}, {"Beine", 2}}},
        {"Hund", {{"Beine", 4}, {"Ohren", 2}, {"Schwanz", 1}}},
        {"Katze", {{"Beine", 4}, {"Ohren", 2}, {"Schwanz", 1}}},
        {"Pferd", {{"Beine", 4}, {"Schwanz", 1}}},
        {"Kuh", {{"Beine", 4}, {"Schwanz", 1}}},
        {"Maus", {{"Beine", 4}, {"Ohren", 2}, {"Schwanz", 1}}},
        {"Schaf", {{"Beine", 4}}},
        {"Huhn", {{"Beine", 2}, {"Flügel", 2}}},
        {"Ente", {{"Beine", 2}, {"Flügel", 2}}},
        {"Storch", {{"Beine", 2}}},
        {"Hase", {{"Beine", 4}, {"Ohren", 2}}},
        {"Elefant", {{"Beine", 4}, {"Rüssel", 1}, {"Ohren", 2}}},
        {"Hand", {{"Finger", 5}}},
        {"Fuß", {{"Zehen", 5}}},
        {"Ameise", {{"Beine", 6}}},
        {"Käfer", {{"Beine", 6}}},
        {"Biene", {{"Beine", 6}}},
        {"Spinne", {{"Beine", 8}}},
    };
    for (const std::string ending : {"es", "en", "s", "n"})
        if (!kBodies.contains(owner) && owner.ends_with(ending) &&
            kBodies.contains(owner.substr(0, owner.size() - ending.size())))
            owner = owner.substr(0, owner.size() - ending.size());
    const std::map<std::string, int>& parts = kBodies.at(owner);
    for (const auto& [plural, count] : parts)
        if (plural == part || plural.starts_with(part)) return count;  // "Ohr" of "Ohren"
    return parts.at(part);
}

int countWord(const std::string& word) {
    const std::vector<std::string> kWords = {"Zwei",  "Drei",   "Vier", "Fünf",
                                             "Sechs", "Sieben", "Acht", "Neun"};
    return position(kWords, word) + 2;
}

// The one animal of a plural ("Hühner" → "Huhn") and the part as the body table names it.
std::string singular(const std::string& animals) {
    static const std::map<std::string, std::string> kOne = {
        {"Hunde", "Hund"},   {"Katzen", "Katze"}, {"Pferde", "Pferd"},     {"Kühe", "Kuh"},
        {"Schafe", "Schaf"}, {"Hühner", "Huhn"},  {"Enten", "Ente"},       {"Störche", "Storch"},
        {"Hasen", "Hase"},   {"Mäuse", "Maus"},   {"Elefanten", "Elefant"}};
    return kOne.at(animals);
}
std::string plural(const std::string& part) {
    return part == "Schwänze" ? "Schwanz" : part;
}

// Corners, edges and faces of the solids a primary school names.
int solidCount(const std::string& solid, const std::string& what) {
    const bool pyramid = solid.find("Pyramide") != std::string::npos;
    if (what == "Ecken") return pyramid ? 5 : 8;
    if (what == "Kanten") return pyramid ? 8 : 12;
    return pyramid ? 5 : 6;
}

// Syllables as a pupil claps them: one per vowel, a vowel pair that makes one sound counted once.
int syllables(std::string word) {
    for (const auto& [umlaut, plain] :
         {std::pair<std::string, std::string>{"ä", "a"}, {"ö", "o"}, {"ü", "u"}})
        for (std::size_t at; (at = word.find(umlaut)) != std::string::npos;)
            word.replace(at, umlaut.size(), plain);
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    int count = 0;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (std::string("aeiou").find(lower[i]) == std::string::npos) continue;
        const std::string pair = lower.substr(i, 2);
        if (pair == "ei" || pair == "au" || pair == "eu" || pair == "ie") ++i;
        ++count;
    }
    return count;
}

int beatsOf(const std::string& time) {
    return time == "Zweivierteltakt" ? 2 : time == "Dreivierteltakt" ? 3 : 4;
}

// Replaces the unknown x of a term by a value: "3x - 21" → "3·(t) - 21", "x²" → "(t)²".
std::string withX(const std::string& term, int x) {
    std::string out;
    const std::string value = "(" + std::to_string(x) + ")";
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (term[i] != 'x') {
            out += term[i];
            continue;
        }
        if (i > 0 && std::isdigit(static_cast<unsigned char>(term[i - 1]))) out += " · ";
        out += value;
    }
    return out;
}

// The whole numbers from -60 to 60 that make `holds` true.
std::vector<int> solutions(const std::function<bool(int)>& holds) {
    std::vector<int> found;
    for (int t = -60; t <= 60; ++t)
        if (holds(t)) found.push_back(t);
    return found;
}

bool near(std::optional<double> a, double b) {
    return a && std::abs(*a - b) < 1e-9;
}

std::optional<double> single(const std::vector<int>& found) {
    if (found.size() != 1) return std::nullopt;
    return found.front();
}

}  // namespace

std::optional<double> workOut(const std::string& riddle) {
    using std::numbers::pi;
    std::smatch m;
    // Each pattern is compiled once: the tests read thousands of riddles.
    static std::map<const char*, std::regex> compiled;
    const auto is = [&](const char* pattern) {
        auto found = compiled.find(pattern);
        if (found == compiled.end()) found = compiled.emplace(pattern, std::regex(pattern)).first;
        return std::regex_match(riddle, m, found->second);
    };
    const auto n = [&](int group) { return number(m[group].str()); };

    // A gap to fill: the one whole number that makes the equation true.
    if (is("(.*)\\.\\.\\.(.*) = (.*)"))
        return single(solutions([&](int t) {
            return t >= 0 && near(Arithmetic::evaluate(m[1].str() + std::to_string(t) + m[2].str()),
                                  *Arithmetic::evaluate(m[3].str()));
        }));
    if (is("Lösung von (.*) = (.*)"))
        return single(solutions([&](int t) {
            return near(Arithmetic::evaluate(withX(m[1].str(), t)), *Arithmetic::evaluate(m[2].str()));
        }));
    if (is("Nullstelle von y = (.*)"))
        return single(solutions([&](int t) { return near(Arithmetic::evaluate(withX(m[1].str(), t)), 0); }));
    if (is("Positive Nullstelle von y = (.*)"))
        return single(
            solutions([&](int t) { return t > 0 && near(Arithmetic::evaluate(withX(m[1].str(), t)), 0); }));
    if (is("Wurzel aus \\((.*)\\)")) {
        const auto inside = Arithmetic::evaluate(m[1].str());
        return inside ? std::optional(std::sqrt(*inside)) : std::nullopt;
    }
    if (is("Rest bei (\\d+) : (\\d+)")) return std::stoi(m[1]) % std::stoi(m[2]);
    if (is("Ergebnis von ([IVXLC]+) ([+-]) ([IVXLC]+)"))
        return romanValue(m[1]) + (m[2] == "+" ? 1 : -1) * romanValue(m[3]);
    if (is("Zähler des vollständig gekürzten Bruchs (\\d+) / (\\d+)"))
        return std::stoi(m[1]) / std::gcd(std::stoi(m[1]), std::stoi(m[2]));
    if (is("Nenner des vollständig gekürzten Bruchs (\\d+) / (\\d+)"))
        return std::stoi(m[2]) / std::gcd(std::stoi(m[1]), std::stoi(m[2]));
    if (is("(\\d+) % von (\\d+)")) return n(1) * n(2) / 100;
    if (is("(\\d+)/(\\d+) von (\\d+)")) return n(1) / n(2) * n(3);
    if (is("Logarithmus von (\\d+) zur Basis (\\d+)")) return std::log(n(1)) / std::log(n(2));
    if (is("(\\d+) · (sin|cos|tan) (\\d+)°")) {
        const double angle = n(3) * pi / 180;
        return n(1) * (m[2] == "sin" ? std::sin(angle) : m[2] == "cos" ? std::cos(angle) : std::tan(angle));
    }
    if (is("Die Hälfte von (\\d+)")) return n(1) / 2;
    if (is("Das Doppelte von (\\d+)")) return 2 * n(1);
    if (is("Die Hälfte von \\.\\.\\. ist (\\d+)")) return 2 * n(1);
    if (is("Das Doppelte von \\.\\.\\. ist (\\d+)")) return n(1) / 2;
    if (is("(\\S+) hat (\\d+) \\S+ und verschenkt (\\d+)\\. Wie viele bleiben\\?")) return n(2) - n(3);
    if (is("(\\S+) hat (\\d+) \\S+, (\\S+) hat (\\d+)\\. Wie viele zusammen\\?")) return n(2) + n(4);
    if (is("(\\S+) hat (\\d+) \\S+, (\\S+) hat (\\d+)\\. Wie viele mehr hat (\\S+)\\?"))
        return m[5] == m[1] ? n(2) - n(4) : n(4) - n(2);
    // Geometry.
    if (is("(Ecken|Kanten|Flächen) (eines Quaders|eines Würfels|einer quadratischen Pyramide)"))
        return solidCount(m[2], m[1]);
    if (is("(Ecken|Seiten) (eines|von zwei|von drei) (\\S+)( und eines (\\S+))?( zusammen)?")) {
        const int times = m[2] == "von zwei" ? 2 : m[2] == "von drei" ? 3 : 1;
        return times * corners(m[3]) + (m[5].matched ? corners(m[5]) : 0);
    }
    if (is("Ein (\\S+) hat \\.\\.\\. (Ecken|Seiten) (mehr|weniger) als ein (\\S+)"))
        return (m[3] == "mehr" ? 1 : -1) * (corners(m[1]) - corners(m[4]));
    if (is("Seitenlänge in cm eines Quadrats mit (\\d+) cm Umfang")) return n(1) / 4;
    if (is("Rechteckbreite bei (\\d+) cm Umfang und (\\d+) cm Länge")) return n(1) / 2 - n(2);
    if (is("Radius in cm eines Kreises mit (\\d+) cm Durchmesser")) return n(1) / 2;
    if (is("Durchmesser in cm eines Kreises mit ([\\d,]+) cm Radius")) return 2 * n(1);
    if (is("Seitenlänge in cm eines Quadrats mit (\\d+) cm² Fläche")) return std::sqrt(n(1));
    if (is("Rechteckbreite bei (\\d+) cm² Fläche und (\\d+) cm Länge")) return n(1) / n(2);
    if (is("Dreieckshöhe bei (\\d+) cm² Fläche und (\\d+) cm Grundseite")) return 2 * n(1) / n(2);
    if (is("Quaderhöhe bei (\\d+) cm³ Volumen, (\\d+) cm lang, (\\d+) cm breit")) return n(1) / (n(2) * n(3));
    if (is("Dritter Winkel in Grad im Dreieck mit (\\d+)° und (\\d+)°")) return 180 - n(1) - n(2);
    if (is("Kantenlänge in cm eines Würfels mit (\\d+) cm³ Volumen")) return std::cbrt(n(1));
    if (is("Kantenlänge in cm eines Würfels mit (\\d+) cm² Oberfläche")) return std::sqrt(n(1) / 6);
    if (is("Hypotenuse zu den Katheten (\\d+) und (\\d+)")) return std::hypot(n(1), n(2));
    if (is("Kathete zur Hypotenuse (\\d+) und Kathete (\\d+)")) return std::sqrt(n(1) * n(1) - n(2) * n(2));
    if (is("Kathete zur Hypotenuse Wurzel aus (\\d+) und Kathete (\\d+)"))
        return std::sqrt(n(1) - n(2) * n(2));
    if (is("Gleich lange Katheten zur Hypotenuse Wurzel aus (\\d+)")) return std::sqrt(n(1) / 2);
    if (is("Quadratseite bei der Diagonale Wurzel aus (\\d+)")) return std::sqrt(n(1) / 2);
    if (is("In (\\d+) Reihen? zu je (\\d+) Kästchen sind \\.\\.\\. Kästchen")) return n(1) * n(2);
    if (is("Ein Rechteck aus (\\d+) Kästchen ist (\\d+) hoch und \\.\\.\\. breit")) return n(1) / n(2);
    if (is("Ein Quadrat aus (\\d+) Kästchen ist \\.\\.\\. Kästchen breit")) return std::sqrt(n(1));
    if (is("Die Hälfte der (Ecken|Kanten|Flächen) (eines|einer) (.+)")) return solidCount(m[3], m[1]) / 2.0;
    if (is("Eine? (Würfel|Quader|quadratische Pyramide) hat \\.\\.\\. (Ecken|Kanten|Flächen) mehr als "
           "(Ecken|Kanten|Flächen)"))
        return solidCount(m[1], m[2]) - solidCount(m[1], m[3]);
    if (is("Radius eines Kreises mit dem Umfang (\\d+) Pi")) return n(1) * pi / (2 * pi);
    if (is("Radius eines Kreises mit dem Flächeninhalt (\\d+) Pi")) return std::sqrt(n(1) * pi / pi);
    if (is("Durchmesser eines Kreises mit dem Umfang (\\d+) Pi")) return n(1) * pi / pi;
    if (is("Durchmesser eines Kreises mit dem Flächeninhalt (\\d+) Pi")) return 2 * std::sqrt(n(1) * pi / pi);
    if (is("Gegenkathete zum Winkel 45° bei der Ankathete (\\d+)")) return n(1) * std::tan(pi / 4);
    if (is("Gegenkathete zum Winkel 30° bei der Hypotenuse (\\d+)")) return n(1) * std::sin(pi / 6);
    if (is("Ankathete zum Winkel 60° bei der Hypotenuse (\\d+)")) return n(1) * std::cos(pi / 3);
    // Language.
    if (is("Anzahl der Buchstaben im Wort ([A-Za-z]+)")) return static_cast<double>(m[1].length());
    if (is("Anzahl der Selbstlaute im Wort ([A-Za-z]+)")) {
        const std::string w = m[1];
        return static_cast<double>(std::count_if(w.begin(), w.end(), [](char c) {
            return std::string("aeiouAEIOU").find(c) != std::string::npos;
        }));
    }
    if (is("Stelle des Buchstabens ([A-Z]) im Alphabet")) return m[1].str()[0] - 'A' + 1;
    if (is("Buchstaben von ([A-Z]) bis einschließlich ([A-Z]) im Alphabet"))
        return m[2].str()[0] - m[1].str()[0] + 1;
    if (is("Anzahl der Silben im Wort (\\S+)")) return syllables(m[1]);
    if (is("Anzahl der Buchstaben zwischen ([A-Z]) und ([A-Z]) im Alphabet"))
        return m[2].str()[0] - m[1].str()[0] - 1;
    if (is("auf (Englisch|Französisch|Latein) „(\\S+) ([+-]) (\\S+)“"))
        return numberWord(m[2]) + (m[3] == "+" ? 1 : -1) * numberWord(m[4]);
    // Nature.
    if (is("(Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun) (\\S+) haben zusammen \\.\\.\\. (\\S+)"))
        return countWord(m[1]) * bodyPart(singular(m[2]), plural(m[3]));
    if (is("Eine? (\\S+) und eine? (\\S+) haben zusammen \\.\\.\\. (\\S+)"))
        return bodyPart(m[1], m[3]) + bodyPart(m[2], m[3]);
    if (is("Eine? (\\S+) hat \\.\\.\\. (\\S+) mehr als eine? (\\S+)"))
        return bodyPart(m[1], m[2]) - bodyPart(m[3], m[2]);
    if (is("Eine? (\\S+) hat \\.\\.\\. (\\S+)")) return bodyPart(m[1], m[2]);
    if (is("(\\S+) und (\\S+) eine[sr] (\\S+) zusammen")) return bodyPart(m[3], m[1]) + bodyPart(m[3], m[2]);
    if (is("(\\S+) eine[sr] (\\S+) und (\\S+) eine[sr] (\\S+) zusammen"))
        return bodyPart(m[2], m[1]) + bodyPart(m[4], m[3]);
    if (is("Von (-?\\d+) Grad auf (-?\\d+) Grad wird es \\.\\.\\. Grad (wärmer|kälter)")) {
        const double change = n(2) - n(1);
        return m[3] == "wärmer" ? change : -change;
    }
    if (is("Kilometer pro Stunde bei (\\d+) km in (\\d+) Stunden")) return n(1) / n(2);
    if (is("Stromstärke in Ampere bei (\\d+) Volt und (\\d+) Ohm")) return n(1) / n(2);
    // Culture.
    if (is("Tage vom (\\S+) bis zum nächsten (\\S+)")) {
        const int days = (position(kWeekdays, m[2]) - position(kWeekdays, m[1]) + 7) % 7;
        return days == 0 ? 7 : days;
    }
    if (is("Monate vom (\\S+) bis zum nächsten (\\S+)")) {
        const int count = (position(kMonths, m[2]) - position(kMonths, m[1]) + 12) % 12;
        return count == 0 ? 12 : count;
    }
    if (is("Der (\\S+) ist der \\.\\.\\. Monat des Jahres")) return position(kMonths, m[1]) + 1;
    if (is("Stunden von (\\d+) Uhr bis (\\d+) Uhr")) return n(2) - n(1);
    if (is("Heute ist (\\S+)\\. In \\.\\.\\. Tagen ist (wieder )?(\\S+)")) {
        const int days = (position(kWeekdays, m[3]) - position(kWeekdays, m[1]) + 7) % 7;
        return days == 0 ? 7 : days;
    }
    if (is("Tage von (\\S+) bis einschließlich (\\S+)"))
        return (position(kWeekdays, m[2]) - position(kWeekdays, m[1]) + 7) % 7 + 1;
    if (is("Monate von Anfang (\\S+) bis Anfang (\\S+)")) {
        const int count = (position(kMonths, m[2]) - position(kMonths, m[1]) + 12) % 12;
        return count == 0 ? 12 : count;
    }
    if (is("Von (\\d+) Uhr bis (\\d+) Uhr vergehen \\.\\.\\. Stunden")) return n(2) - n(1);
    if (is("Vom Jahr (\\d+) bis (\\d+) vergehen \\.\\.\\. (Jahrhunderte|Jahrzehnte)"))
        return (n(2) - n(1)) / (m[3] == "Jahrhunderte" ? 100 : 10);
    if (is("Es ist (\\d+) Uhr\\. In (\\d+) Stunden? ist es \\.\\.\\. Uhr")) return n(1) + n(2);
    if (is("Es ist (\\d+) Uhr\\. Vor (\\d+) Stunden? war es \\.\\.\\. Uhr")) return n(1) - n(2);
    if (is("\\S+ ist (\\d+)\\. In (\\d+) Jahre?n? ist (sie|er) \\.\\.\\. Jahre alt")) return n(1) + n(2);
    if (is("\\S+ ist (\\d+)\\. Vor (\\d+) Jahre?n? war (sie|er) \\.\\.\\. Jahre alt")) return n(1) - n(2);
    if (is("Ein Würfel zeigt (\\d), der andere (\\d)\\. Zusammen \\.\\.\\. Augen")) return n(1) + n(2);
    if (is("Drei Würfel zeigen (\\d), (\\d) und (\\d)\\. Zusammen \\.\\.\\. Augen"))
        return n(1) + n(2) + n(3);
    if (is("Oben zeigt der Würfel (\\d)\\. Unten liegen \\.\\.\\. Augen")) return 7 - n(1);
    if (is("Unten liegen beim Würfel (\\d) Augen\\. Oben sind es \\.\\.\\.")) return 7 - n(1);
    if (is("Viertelnoten in (\\d+) Takte?n? im (\\S+)")) return n(1) * beatsOf(m[2]);
    if (is("Achtelnoten in (\\d+) Takte?n? im (\\S+)")) return n(1) * beatsOf(m[2]) * 2;
    if (is("Halbe Noten in (\\d+) Takte?n? im (\\S+)")) return n(1) * beatsOf(m[2]) / 2.0;
    if (is("Kantenlänge in cm eines Würfels mit (\\d+) cm Kantensumme")) return n(1) / 12;
    if (is("Die Hälfte der Hälfte von (\\d+)")) return n(1) / 4;
    if (is("Jahrhunderte vom Jahr (\\d+) bis zum Jahr (\\d+)")) return (n(2) - n(1)) / 100;
    if (is("Jahrzehnte vom Jahr (\\d+) bis zum Jahr (\\d+)")) return (n(2) - n(1)) / 10;
    return Arithmetic::evaluate(riddle);
}

std::vector<double> readings(const std::string& riddle) {
    std::vector<double> values;
    if (const std::optional<double> value = workOut(riddle)) values.push_back(*value);
    if (values.empty()) return values;
    std::smatch m;
    static std::map<const char*, std::regex> compiled;
    const auto is = [&](const char* pattern) {
        auto found = compiled.find(pattern);
        if (found == compiled.end()) found = compiled.emplace(pattern, std::regex(pattern)).first;
        return std::regex_match(riddle, m, found->second);
    };
    // A stretch whose ends are not said to count: a pupil may count the steps or the names.
    if (is("(Tage|Monate) vom \\S+ bis zum nächsten \\S+") || is("Stunden von \\d+ Uhr bis \\d+ Uhr") ||
        is("(Jahrhunderte|Jahrzehnte) vom Jahr \\d+ bis zum Jahr \\d+"))
        values.push_back(values.front() + 1);
    if (is("Anzahl der Buchstaben zwischen [A-Z] und [A-Z] im Alphabet"))
        values.push_back(values.front() + 2);
    // The vowels written, or the different vowels.
    if (is("Anzahl der Selbstlaute im Wort (\\S+)")) {
        std::string seen;
        for (const char c : m[1].str()) {
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (std::string("aeiou").find(lower) != std::string::npos &&
                seen.find(lower) == std::string::npos)
                seen += lower;
        }
        if (static_cast<double>(seen.size()) != values.front())
            values.push_back(static_cast<double>(seen.size()));
    }
    // Letters a first grade learns as one sound: sch, ch, ck and the vowel pairs.
    if (is("Anzahl der Buchstaben im Wort (\\S+)")) {
        std::string word = m[1];
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        int merged = 0;
        for (const auto& [sound, saved] : std::vector<std::pair<std::string, int>>{
                 {"sch", 2}, {"ch", 1}, {"ck", 1}, {"ei", 1}, {"au", 1}, {"eu", 1}, {"ie", 1}, {"ee", 1}})
            for (std::size_t at; (at = word.find(sound)) != std::string::npos; merged += saved)
                word.replace(at, sound.size(), "_");
        if (merged > 0) values.push_back(values.front() - merged);
    }
    return values;
}
