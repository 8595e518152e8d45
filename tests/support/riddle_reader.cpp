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

int limbs(const std::string& phrase) {
    static const std::map<std::string, int> kLimbs = {
        {"Beine eines Huhns", 2},      {"Beine einer Ente", 2},   {"Beine eines Storchs", 2},
        {"Beine eines Hundes", 4},     {"Beine einer Katze", 4},  {"Beine eines Pferdes", 4},
        {"Beine einer Kuh", 4},        {"Finger einer Hand", 5},  {"Zehen eines Fußes", 5},
        {"Beine einer Ameise", 6},     {"Beine eines Käfers", 6}, {"Beine einer Biene", 6},
        {"Beine einer Spinne", 8},     {"Flügel einer Ente", 2},  {"Ohren eines Pferdes", 2},
        {"Rüssel eines Elefanten", 1}, {"Beine eines Schafs", 4}};
    return kLimbs.at(phrase);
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
    // Geometry.
    if (is("(Ecken|Seiten) (eines|von zwei|von drei) (\\S+)( und eines (\\S+))?")) {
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
    if (is("Radius eines Kreises mit dem Umfang (\\d+) Pi")) return n(1) * pi / (2 * pi);
    if (is("Radius eines Kreises mit dem Flächeninhalt (\\d+) Pi")) return std::sqrt(n(1) * pi / pi);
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
    if (is("Anzahl der Buchstaben zwischen ([A-Z]) und ([A-Z]) im Alphabet"))
        return m[2].str()[0] - m[1].str()[0] - 1;
    if (is("auf (Englisch|Französisch|Latein) „(\\S+) ([+-]) (\\S+)“"))
        return numberWord(m[2]) + (m[3] == "+" ? 1 : -1) * numberWord(m[4]);
    // Nature.
    if (is("((?:Beine|Finger|Zehen|Flügel|Ohren|Rüssel) .+) und ((?:Beine|Finger|Zehen|Flügel|Ohren|Rüssel) "
           ".+)"))
        return limbs(m[1]) + limbs(m[2]);
    if (is("((?:Beine|Finger|Zehen|Flügel|Ohren|Rüssel) .+) weniger "
           "((?:Beine|Finger|Zehen|Flügel|Ohren|Rüssel) .+)"))
        return limbs(m[1]) - limbs(m[2]);
    if (is("(Beine|Finger|Zehen|Flügel|Ohren|Rüssel) .+")) return limbs(riddle);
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
    if (is("Viertelnoten in (\\d+) Takte?n? im (\\S+)")) return n(1) * beatsOf(m[2]);
    if (is("Jahrhunderte vom Jahr (\\d+) bis zum Jahr (\\d+)")) return (n(2) - n(1)) / 100;
    if (is("Jahrzehnte vom Jahr (\\d+) bis zum Jahr (\\d+)")) return (n(2) - n(1)) / 10;
    return Arithmetic::evaluate(riddle);
}
