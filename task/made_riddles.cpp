#include "task/made_riddles.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/german_numbers.h"

namespace {

// A piece of a riddle as printed and as said.
struct Piece {
    std::string text;
    std::string spoken;
};

Piece word(std::string_view text) {
    return {std::string(text), std::string(text)};
}

Piece number(long value) {
    if (value < 0) return {"-" + std::to_string(-value), "minus " + std::to_string(-value)};
    return {std::to_string(value), std::to_string(value)};
}

// Tenths as a decimal number with a comma: 25 → "2,5".
Piece tenths(int value) {
    const std::string whole = std::to_string(value / 10);
    if (value % 10 == 0) return {whole, whole};
    const std::string tenth = std::to_string(value % 10);
    return {whole + "," + tenth, whole + " Komma " + tenth};
}

// A fraction written "3/4" without blanks, said "3 Viertel" ("ein Halb" for 1/2).
Piece fraction(int numerator, int denominator) {
    const std::string text = std::to_string(numerator) + "/" + std::to_string(denominator);
    return {text, (numerator == 1 ? std::string("ein") : std::to_string(numerator)) + " " +
                      fractionNoun(numerator, denominator)};
}

const Piece kPlus{" + ", " plus "};
const Piece kMinus{" - ", " minus "};
const Piece kTimes{" · ", " mal "};
const Piece kBy{" : ", " geteilt durch "};
const Piece kEquals{" = ", " gleich "};
const Piece kOpen{"(", "Klammer auf "};
const Piece kClose{")", " Klammer zu"};
const Piece kSquare{"²", " hoch 2"};
const Piece kCube{"³", " hoch 3"};
const Piece kGap{"...", "Lücke"};

MadeRiddle joined(std::initializer_list<Piece> pieces) {
    MadeRiddle riddle;
    for (const Piece& piece : pieces) {
        riddle.text += piece.text;
        riddle.spoken += piece.spoken;
    }
    return riddle;
}

// A whole number from `low` to `high`, both included.
int draw(Lcg& rng, int low, int high) {
    return low + static_cast<int>(rng.below(static_cast<std::uint32_t>(high - low + 1)));
}

template <typename T>
const T& pick(Lcg& rng, const std::vector<T>& items) {
    return items[rng.below(static_cast<std::uint32_t>(items.size()))];
}

bool coin(Lcg& rng) {
    return rng.below(2) == 0;
}

// ---- Rechnen --------------------------------------------------------------------------------------

std::optional<MadeRiddle> plusMinusTo20(int d, Lcg& rng) {
    switch (rng.below(3)) {
        case 0:
            if (d >= 2) {
                const int a = draw(rng, 1, d - 1);
                return joined({number(a), kPlus, number(d - a)});
            }
            [[fallthrough]];
        case 1: {
            const int a = draw(rng, d + 1, 20);
            return joined({number(a), kMinus, number(a - d)});
        }
        default: {
            const int a = draw(rng, 2, 10);
            const int b = draw(rng, 2, 10);
            if (a + b <= d) return joined({number(a), kPlus, number(b), kPlus, number(d - a - b)});
            return joined({number(a), kPlus, number(b), kMinus, number(a + b - d)});
        }
    }
}

std::optional<MadeRiddle> fillTo20(int d, Lcg& rng) {
    const int b = draw(rng, 1, 11);
    if (coin(rng)) return joined({kGap, kPlus, number(b), kEquals, number(d + b)});
    return joined({number(d + b), kMinus, kGap, kEquals, number(b)});
}

std::optional<MadeRiddle> timesTableDivision(int d, Lcg& rng) {
    const int b = draw(rng, 2, 10);
    return joined({number(d * b), kBy, number(b)});
}

std::optional<MadeRiddle> timesTableGap(int d, Lcg& rng) {
    const int b = draw(rng, 2, 10);
    if (coin(rng)) return joined({kGap, kTimes, number(b), kEquals, number(d * b)});
    return joined({number(b), kTimes, kGap, kEquals, number(d * b)});
}

std::optional<MadeRiddle> pointBeforeLine(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    const int b = draw(rng, 2, 9);
    if (a * b > d && coin(rng)) return joined({number(a), kTimes, number(b), kMinus, number(a * b - d)});
    return joined({number(a * b + d), kMinus, number(a), kTimes, number(b)});
}

// The difference riddle "Neue Aufgabe" makes without a choice, within 1000.
std::optional<MadeRiddle> minusTo1000(int d, Lcg& rng) {
    const int h = draw(rng, 100, 599);
    return joined({number(h), kMinus, number(h - d)});
}

std::optional<MadeRiddle> brackets(int d, Lcg& rng) {
    const int c = draw(rng, 2, 9);
    const int sum = d * c;
    if (sum < 2) return std::nullopt;
    const int a = draw(rng, 1, sum - 1);
    return joined({kOpen, number(a), kPlus, number(sum - a), kClose, kBy, number(c)});
}

std::optional<MadeRiddle> remainder(int d, Lcg& rng) {
    const int b = draw(rng, d + 1, 10);
    const int q = draw(rng, 2, 9);
    return joined({word("Rest bei "), number(q * b + d), kBy, number(b)});
}

std::string romanNumeral(int value) {
    static constexpr std::array<std::pair<int, std::string_view>, 9> kSigns = {
        {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    std::string roman;
    for (const auto& [worth, signs] : kSigns)
        for (; value >= worth; value -= worth)
            roman += signs;
    return roman;
}

// A Roman numeral said letter by letter, so the ear hears what the eye reads.
Piece roman(int value) {
    const std::string text = romanNumeral(value);
    std::string spoken;
    for (const char c : text) {
        if (!spoken.empty()) spoken += ' ';
        spoken += c;
    }
    return {text, spoken};
}

std::optional<MadeRiddle> romanTo20(int d, Lcg& rng) {
    if (d >= 2 && coin(rng)) {
        const int a = draw(rng, 1, d - 1);
        return joined({word("Ergebnis von "), roman(a), kPlus, roman(d - a)});
    }
    const int a = draw(rng, d + 1, 20);
    return joined({word("Ergebnis von "), roman(a), kMinus, roman(a - d)});
}

// The quotient riddle "Neue Aufgabe" makes without a choice.
std::optional<MadeRiddle> divisionByLargeNumbers(int d, Lcg& rng) {
    const int h = draw(rng, 50, 149);
    return joined({number(d * h), kBy, number(h)});
}

std::optional<MadeRiddle> squareNumbers(int d, Lcg& rng) {
    if (coin(rng)) {
        std::vector<std::pair<int, int>> pairs;
        for (int a = 2; a <= 15; ++a)
            for (int b = 1; b < a; ++b)
                if (a * a - b * b == d) pairs.emplace_back(a, b);
        if (!pairs.empty()) {
            const auto [a, b] = pick(rng, pairs);
            return joined({number(a), kSquare, kMinus, number(b), kSquare});
        }
    }
    const int a = draw(rng, 4, 15);
    return joined({number(a), kSquare, kMinus, number(a * a - d)});
}

std::optional<MadeRiddle> cubeNumbers(int d, Lcg& rng) {
    const int a = draw(rng, 3, 6);
    return joined({number(a), kCube, kMinus, number(a * a * a - d)});
}

std::optional<MadeRiddle> fractionOfANumber(int d, Lcg& rng) {
    std::vector<std::pair<int, int>> fractions;  // a/b with a < b, c = d·b/a whole
    for (int b = 2; b <= 10; ++b)
        for (int a = 1; a < b; ++a)
            if (std::gcd(a, b) == 1 && (d * b) % a == 0) fractions.emplace_back(a, b);
    const auto [a, b] = pick(rng, fractions);
    return joined({fraction(a, b), word(" von "), number(d * b / a)});
}

std::optional<MadeRiddle> addingFractions(int d, Lcg& rng) {
    const int b = draw(rng, 3, 9);
    const int total = d * b;
    const int a = draw(rng, 1, total - 1);
    if (coin(rng)) return joined({fraction(a, b), kPlus, fraction(total - a, b)});
    const int more = draw(rng, 1, 2 * b);
    return joined({fraction(total + more, b), kMinus, fraction(more, b)});
}

// The fraction riddle "Neue Aufgabe" makes without a choice.
std::optional<MadeRiddle> reducingFractions(int d, Lcg& rng) {
    int m = draw(rng, 1, 10);
    while (std::gcd(m, d) != 1)
        m = draw(rng, 1, 10);
    const int h = draw(rng, 2, 101);
    if (coin(rng))
        return joined({word("Zähler des vollständig gekürzten Bruchs "), number(d * h),
                       Piece{" / ", " durch "}, number(m * h)});
    return joined({word("Nenner des vollständig gekürzten Bruchs "), number(m * h), Piece{" / ", " durch "},
                   number(d * h)});
}

std::optional<MadeRiddle> negativeNumbers(int d, Lcg& rng) {
    switch (rng.below(3)) {
        case 0: {
            const int a = draw(rng, 1, 20);
            return joined({number(-a), kPlus, number(d + a)});
        }
        case 1: {
            const int a = draw(rng, 1, 20);
            return joined({number(-a), kMinus, kOpen, number(-(a + d)), kClose});
        }
        default: {
            const int a = draw(rng, 1, 20);
            return joined({number(d - a), kMinus, kOpen, number(-a), kClose});
        }
    }
}

std::optional<MadeRiddle> decimalNumbers(int d, Lcg& rng) {
    int a = draw(rng, 1, 10 * d - 1);
    if (a % 10 == 0) ++a;
    if (coin(rng)) return joined({tenths(a), kPlus, tenths(10 * d - a)});
    const int b = draw(rng, 1, 49) * 2 - 1;  // an odd number of tenths
    return joined({tenths(10 * d + b), kMinus, tenths(b)});
}

std::optional<MadeRiddle> percent(int d, Lcg& rng) {
    std::vector<int> rates;
    for (const int p : {1, 5, 10, 20, 25, 50, 75})
        if ((d * 100) % p == 0) rates.push_back(p);
    const int p = pick(rng, rates);
    return joined({number(p), Piece{" % von ", " Prozent von "}, number(d * 100 / p)});
}

// "3x + 5" as printed and said.
Piece linearTerm(int a, int b) {
    Piece term{std::to_string(a) + "x", std::to_string(a) + " x"};
    if (b > 0) return {term.text + " + " + std::to_string(b), term.spoken + " plus " + std::to_string(b)};
    if (b < 0) return {term.text + " - " + std::to_string(-b), term.spoken + " minus " + std::to_string(-b)};
    return term;
}

std::optional<MadeRiddle> linearEquations(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    const int b = coin(rng) ? draw(rng, 1, 30) : -draw(rng, 1, a * d - 1);
    return joined({word("Lösung von "), linearTerm(a, b), kEquals, number(a * d + b)});
}

std::optional<MadeRiddle> squareRoots(int d, Lcg& rng) {
    const int square = d * d;
    if (coin(rng) && square >= 2) {
        const int a = draw(rng, 1, square - 1);
        return joined({word("Wurzel aus "), kOpen, number(a), kPlus, number(square - a), kClose});
    }
    std::vector<int> factors;
    for (int f = 2; f < square; ++f)
        if (square % f == 0 && f * f != square) factors.push_back(f);
    if (factors.empty()) {
        const int a = draw(rng, 1, 20);
        return joined({word("Wurzel aus "), kOpen, number(square + a), kMinus, number(a), kClose});
    }
    const int f = pick(rng, factors);
    return joined({word("Wurzel aus "), kOpen, number(f), kTimes, number(square / f), kClose});
}

std::optional<MadeRiddle> zerosOfLines(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    if (coin(rng))
        return joined({Piece{"Nullstelle von y = ", "Nullstelle von y gleich "}, linearTerm(a, -a * d)});
    return joined({Piece{"Nullstelle von y = -", "Nullstelle von y gleich minus "}, linearTerm(a, a * d)});
}

std::optional<MadeRiddle> quadraticZeros(int d, Lcg& rng) {
    int e = draw(rng, 1, 9);
    if (e == d) e = d == 9 ? 8 : d + 1;
    // (x - d)(x + e) = x² + (e - d)x - d·e: the zeros d and -e.
    const int p = e - d;
    const int q = d * e;
    std::string text = "Positive Nullstelle von y = x²";
    std::string spoken = "Positive Nullstelle von y gleich x hoch 2";
    if (p != 0) {
        const std::string size = std::abs(p) == 1 ? "" : std::to_string(std::abs(p));
        text += (p > 0 ? " + " : " - ") + size + "x";
        spoken += (p > 0 ? " plus " : " minus ") + (size.empty() ? std::string() : size + " ") + "x";
    }
    text += " - " + std::to_string(q);
    spoken += " minus " + std::to_string(q);
    return MadeRiddle{text, spoken, {}};
}

std::optional<MadeRiddle> logarithms(int d, Lcg& rng) {
    std::vector<int> bases{2, 3, 10};
    if (d > 6) bases.pop_back();  // 10⁷ and beyond: too many zeros to read
    const int base = pick(rng, bases);
    long value = 1;
    for (int i = 0; i < d; ++i)
        value *= base;
    return joined({word("Logarithmus von "), number(value), word(" zur Basis "), number(base)});
}

std::optional<MadeRiddle> trigonometry(int d, Lcg& rng) {
    switch (rng.below(3)) {
        case 0:
            return joined({number(2 * d), Piece{" · sin 30°", " mal Sinus von 30 Grad"}});
        case 1:
            return joined({number(2 * d), Piece{" · cos 60°", " mal Kosinus von 60 Grad"}});
        default:
            return joined({number(d), Piece{" · tan 45°", " mal Tangens von 45 Grad"}});
    }
}

// ---- Geometrie -------------------------------------------------------------------------------------

struct Shape {
    std::string_view genitive;  // "eines Dreiecks"
    std::string_view nominative;
    int corners;
};
constexpr std::array<Shape, 10> kShapes = {{{"eines Kreises", "ein Kreis", 0},
                                            {"eines Dreiecks", "ein Dreieck", 3},
                                            {"eines Vierecks", "ein Viereck", 4},
                                            {"eines Quadrats", "ein Quadrat", 4},
                                            {"eines Rechtecks", "ein Rechteck", 4},
                                            {"eines Fünfecks", "ein Fünfeck", 5},
                                            {"eines Sechsecks", "ein Sechseck", 6},
                                            {"eines Achtecks", "ein Achteck", 8},
                                            {"eines Siebenecks", "ein Siebeneck", 7},
                                            {"eines Zehnecks", "ein Zehneck", 10}}};

std::optional<MadeRiddle> cornersOfShapes(int d, Lcg& rng) {
    const std::string_view what = coin(rng) ? "Ecken" : "Seiten";
    std::vector<std::string> texts;
    const bool sides = what == "Seiten";  // a circle has corners (none) but no sides to count
    for (const Shape& a : kShapes) {
        if (sides && a.corners == 0) continue;
        if (a.corners == d && d != 0) texts.push_back(std::string(what) + " " + std::string(a.genitive));
        for (const Shape& b : kShapes) {
            if (&a == &b || b.corners == 0) continue;
            if (a.corners + b.corners == d && a.corners != 0 && &a < &b)
                texts.push_back(std::string(what) + " " + std::string(a.genitive) + " und " +
                                std::string(b.genitive));
            if (a.corners == 0 && b.corners == d)  // a circle adds no corners
                texts.push_back(std::string(what) + " " + std::string(b.genitive) + " und " +
                                std::string(a.genitive));
            if (a.corners - b.corners == d) {
                texts.push_back("E" + std::string(a.nominative.substr(1)) + " hat ... " + std::string(what) +
                                " mehr als " + std::string(b.nominative));
                texts.push_back("E" + std::string(b.nominative.substr(1)) + " hat ... " + std::string(what) +
                                " weniger als " + std::string(a.nominative));
            }
        }
    }
    if (d == 6 || d == 8 || d == 9) {
        const std::string_view shapes = d == 6   ? "zwei Dreiecken"
                                        : d == 8 ? "zwei Quadraten"
                                                 : "drei Dreiecken";
        texts.push_back(std::string(what) + " von " + std::string(shapes));
    }
    if (texts.empty()) return std::nullopt;
    const std::string& text = pick(rng, texts);
    std::string spoken = text;
    if (const std::size_t gap = spoken.find("..."); gap != std::string::npos) spoken.replace(gap, 3, "Lücke");
    return MadeRiddle{text, spoken, {}};
}

const Piece kCm{" cm", " Zentimeter"};
const Piece kSquareCm{" cm²", " Quadratzentimeter"};
const Piece kCubicCm{" cm³", " Kubikzentimeter"};

std::optional<MadeRiddle> perimeter(int d, Lcg& rng) {
    if (coin(rng))
        return joined({word("Seitenlänge in cm eines Quadrats mit "), number(4 * d), kCm, word(" Umfang")});
    int length = draw(rng, 1, 12);
    if (length == d) ++length;
    return joined({word("Rechteckbreite bei "), number(2 * (length + d)), kCm, word(" Umfang und "),
                   number(length), kCm, word(" Länge")});
}

std::optional<MadeRiddle> radiusAndDiameter(int d, Lcg& rng) {
    if (coin(rng))
        return joined({word("Radius in cm eines Kreises mit "), number(2 * d), kCm, word(" Durchmesser")});
    return joined({word("Durchmesser in cm eines Kreises mit "), tenths(5 * d), kCm, word(" Radius")});
}

std::optional<MadeRiddle> area(int d, Lcg& rng) {
    if (rng.below(4) == 0)
        return joined(
            {word("Seitenlänge in cm eines Quadrats mit "), number(d * d), kSquareCm, word(" Fläche")});
    int length = draw(rng, 2, 12);
    if (length == d) ++length;
    return joined({word("Rechteckbreite bei "), number(d * length), kSquareCm, word(" Fläche und "),
                   number(length), kCm, word(" Länge")});
}

std::optional<MadeRiddle> trianglesAndCuboids(int d, Lcg& rng) {
    if (coin(rng)) {
        int base = draw(rng, 2, 12);
        if ((base * d) % 2 != 0) ++base;
        return joined({word("Dreieckshöhe bei "), number(base * d / 2), kSquareCm, word(" Fläche und "),
                       number(base), kCm, word(" Grundseite")});
    }
    const int length = draw(rng, 2, 9);
    const int width = draw(rng, 2, 9);
    return joined({word("Quaderhöhe bei "), number(length * width * d), kCubicCm, word(" Volumen, "),
                   number(length), kCm, word(" lang, "), number(width), kCm, word(" breit")});
}

std::optional<MadeRiddle> anglesOfATriangle(int d, Lcg& rng) {
    const int alpha = draw(rng, 40, 150);
    const int beta = 180 - d - alpha;
    return joined({word("Dritter Winkel in Grad im Dreieck mit "), number(alpha), Piece{"°", " Grad"},
                   word(" und "), number(beta), Piece{"°", " Grad"}});
}

std::optional<MadeRiddle> cubes(int d, Lcg& rng) {
    if (coin(rng))
        return joined(
            {word("Kantenlänge in cm eines Würfels mit "), number(d * d * d), kCubicCm, word(" Volumen")});
    return joined(
        {word("Kantenlänge in cm eines Würfels mit "), number(6 * d * d), kSquareCm, word(" Oberfläche")});
}

std::optional<MadeRiddle> pythagoras(int d, Lcg& rng) {
    static constexpr std::array<std::array<int, 3>, 9> kTriples = {{{3, 4, 5},
                                                                    {6, 8, 10},
                                                                    {5, 12, 13},
                                                                    {9, 12, 15},
                                                                    {8, 15, 17},
                                                                    {12, 16, 20},
                                                                    {7, 24, 25},
                                                                    {15, 20, 25},
                                                                    {9, 40, 41}}};
    std::vector<MadeRiddle> riddles;
    for (const auto& [a, b, c] : kTriples) {
        if (c == d)
            riddles.push_back(
                joined({word("Hypotenuse zu den Katheten "), number(a), word(" und "), number(b)}));
        if (a == d)
            riddles.push_back(
                joined({word("Kathete zur Hypotenuse "), number(c), word(" und Kathete "), number(b)}));
        if (b == d)
            riddles.push_back(
                joined({word("Kathete zur Hypotenuse "), number(c), word(" und Kathete "), number(a)}));
    }
    // Legs 1 and 2 have the hypotenuse root 5; legs d and d have root 2d².
    if (d <= 2)
        riddles.push_back(joined({word("Kathete zur Hypotenuse Wurzel aus 5 und Kathete "), number(3 - d)}));
    riddles.push_back(joined({word("Gleich lange Katheten zur Hypotenuse Wurzel aus "), number(2 * d * d)}));
    return pick(rng, riddles);
}

std::optional<MadeRiddle> circlesWithPi(int d, Lcg& rng) {
    if (coin(rng)) return joined({word("Radius eines Kreises mit dem Umfang "), number(2 * d), word(" Pi")});
    return joined({word("Radius eines Kreises mit dem Flächeninhalt "), number(d * d), word(" Pi")});
}

std::optional<MadeRiddle> trianglesWithSine(int d, Lcg& rng) {
    if (coin(rng))
        return joined({Piece{"Gegenkathete zum Winkel 30° bei der Hypotenuse ",
                             "Gegenkathete zum Winkel 30 Grad bei der Hypotenuse "},
                       number(2 * d)});
    return joined({Piece{"Ankathete zum Winkel 60° bei der Hypotenuse ",
                         "Ankathete zum Winkel 60 Grad bei der Hypotenuse "},
                   number(2 * d)});
}

// ---- Sprache ---------------------------------------------------------------------------------------

// Words a first grade reads: no umlauts, no ß, vowels that are plain a, e, i, o, u (no au, ei, eu, ie).
constexpr std::array<std::string_view, 72> kWords = {
    "Apfelsaft", "Eisenbahn", "Erdbeeren", "Ei",        "Zoo",      "Ball",      "Hund",      "Bett",
    "Kind",      "Wolf",      "Hand",      "Berg",      "Wald",     "Gras",      "Milch",     "Stern",
    "Fisch",     "Frosch",    "Licht",     "Apfel",     "Katze",    "Tomate",    "Banane",    "Ananas",
    "Igel",      "Nase",      "Rose",      "Sonne",     "Tasse",    "Kamel",     "Gabel",     "Elefant",
    "Tomaten",   "Ameise",    "Salat",     "Melone",    "Karotte",  "Papagei",   "Elefanten", "Giraffe",
    "Schule",    "Teller",    "Pinguin",   "Kartoffel", "Krokodil", "Marmelade", "Bus",       "Kanu",
    "Pirat",     "Kaninchen", "Postkarte", "Karussell", "Flamingo", "Kalender",  "Schnecke",  "Computer",
    "Geschenk",  "Trompete",  "Gitarre",   "Laterne",   "Muschel",  "Fenster",   "Hamster",   "Rakete",
    "Garten",    "Hammer",    "Mantel",    "Schirm",    "Wolke",    "Blume",     "Kerze",     "Vogel"};

bool isVowel(char c) {
    return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
}

int vowels(std::string_view word) {
    int count = 0;
    for (const char c : word)
        count += isVowel(c) ? 1 : 0;
    return count;
}

// Vowels next to each other make one sound (au, ei, ie …): such words are left out of the count.
bool plainVowels(std::string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i)
        if (isVowel(word[i - 1]) && isVowel(word[i])) return false;
    return true;
}

std::optional<MadeRiddle> countingLetters(int d, Lcg& rng) {
    std::vector<std::string_view> words;
    for (const std::string_view w : kWords)
        if (static_cast<int>(w.size()) == d) words.push_back(w);
    if (words.empty()) return std::nullopt;
    return joined({word("Anzahl der Buchstaben im Wort "), word(pick(rng, words))});
}

std::optional<MadeRiddle> countingVowels(int d, Lcg& rng) {
    std::vector<std::string_view> words;
    for (const std::string_view w : kWords)
        if (vowels(w) == d && plainVowels(w)) words.push_back(w);
    if (words.empty()) return std::nullopt;
    return joined({word("Anzahl der Selbstlaute im Wort "), word(pick(rng, words))});
}

Piece letter(int position) {
    const std::string text(1, static_cast<char>('A' + position - 1));
    return {text, text};
}

std::optional<MadeRiddle> alphabet(int d, Lcg& rng) {
    if (rng.below(4) == 0) return joined({word("Stelle des Buchstabens "), letter(d), word(" im Alphabet")});
    const int first = draw(rng, 1, 25 - d);
    return joined({word("Anzahl der Buchstaben zwischen "), letter(first), word(" und "),
                   letter(first + d + 1), word(" im Alphabet")});
}

std::optional<MadeRiddle> numberWords(int d, Lcg& rng, std::string_view language,
                                      const std::array<std::string_view, 21>& words) {
    const std::string lead = "auf " + std::string(language) + " „";
    const std::string spokenLead = "auf " + std::string(language) + " ";
    if (d >= 2 && coin(rng)) {
        const int a = draw(rng, 1, d - 1);
        const std::string sum = std::string(words[static_cast<std::size_t>(a)]) + " + " +
                                std::string(words[static_cast<std::size_t>(d - a)]);
        const std::string said = std::string(words[static_cast<std::size_t>(a)]) + " plus " +
                                 std::string(words[static_cast<std::size_t>(d - a)]);
        return MadeRiddle{lead + sum + "“", spokenLead + said, {}};
    }
    const int a = draw(rng, d + 1, 20);
    const std::string difference = std::string(words[static_cast<std::size_t>(a)]) + " - " +
                                   std::string(words[static_cast<std::size_t>(a - d)]);
    const std::string said = std::string(words[static_cast<std::size_t>(a)]) + " minus " +
                             std::string(words[static_cast<std::size_t>(a - d)]);
    return MadeRiddle{lead + difference + "“", spokenLead + said, {}};
}

constexpr std::array<std::string_view, 21> kEnglish = {
    "zero",     "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
constexpr std::array<std::string_view, 21> kFrench = {
    "zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",     "six",
    "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",    "treize",
    "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"};
constexpr std::array<std::string_view, 21> kLatin = {
    "nihil",         "unus",      "duo",     "tres",        "quattuor",     "quinque",     "sex",
    "septem",        "octo",      "novem",   "decem",       "undecim",      "duodecim",    "tredecim",
    "quattuordecim", "quindecim", "sedecim", "septendecim", "duodeviginti", "undeviginti", "viginti"};

std::optional<MadeRiddle> englishNumbers(int d, Lcg& rng) {
    return numberWords(d, rng, "Englisch", kEnglish);
}
std::optional<MadeRiddle> frenchNumbers(int d, Lcg& rng) {
    return numberWords(d, rng, "Französisch", kFrench);
}
std::optional<MadeRiddle> latinNumbers(int d, Lcg& rng) {
    return numberWords(d, rng, "Latein", kLatin);
}

// ---- Natur -----------------------------------------------------------------------------------------

struct Limbs {
    std::string_view what;  // "Beine eines Hundes"
    int count;
};

std::optional<MadeRiddle> limbsOf(int d, Lcg& rng, const std::vector<Limbs>& items) {
    std::vector<std::string> texts;
    for (const Limbs& a : items) {
        if (a.count == d) texts.emplace_back(a.what);
        for (const Limbs& b : items) {
            if (&a >= &b) continue;
            if (a.count + b.count == d) texts.push_back(std::string(a.what) + " und " + std::string(b.what));
        }
        for (const Limbs& b : items)
            if (a.count - b.count == d)
                texts.push_back(std::string(a.what) + " weniger " + std::string(b.what));
    }
    if (texts.empty()) return std::nullopt;
    const std::string& text = pick(rng, texts);
    return MadeRiddle{text, text, {}};
}

std::optional<MadeRiddle> legsAndFingers(int d, Lcg& rng) {
    static const std::vector<Limbs> kItems = {
        {"Beine eines Huhns", 2},  {"Beine einer Ente", 2},    {"Beine eines Storchs", 2},
        {"Beine eines Hundes", 4}, {"Beine einer Katze", 4},   {"Beine eines Pferdes", 4},
        {"Beine einer Kuh", 4},    {"Finger einer Hand", 5},   {"Zehen eines Fußes", 5},
        {"Flügel einer Ente", 2},  {"Ohren eines Pferdes", 2}, {"Rüssel eines Elefanten", 1},
        {"Beine eines Schafs", 4}};
    return limbsOf(d, rng, kItems);
}

std::optional<MadeRiddle> legsOfInsectsAndSpiders(int d, Lcg& rng) {
    static const std::vector<Limbs> kItems = {{"Beine einer Ameise", 6}, {"Beine eines Käfers", 6},
                                              {"Beine einer Biene", 6},  {"Beine einer Spinne", 8},
                                              {"Beine einer Ente", 2},   {"Beine eines Hundes", 4},
                                              {"Finger einer Hand", 5}};
    std::optional<MadeRiddle> riddle = limbsOf(d, rng, kItems);
    // Only the riddles that need the insects' or the spiders' legs belong here.
    for (int tries = 0; riddle && tries < 20; ++tries) {
        if (riddle->text.find("Ameise") != std::string::npos ||
            riddle->text.find("Käfer") != std::string::npos ||
            riddle->text.find("Biene") != std::string::npos ||
            riddle->text.find("Spinne") != std::string::npos)
            return riddle;
        riddle = limbsOf(d, rng, kItems);
    }
    return std::nullopt;
}

Piece degrees(int value) {
    Piece piece = number(value);
    return {piece.text + " Grad", piece.spoken + " Grad"};
}

std::optional<MadeRiddle> temperatures(int d, Lcg& rng) {
    const int low = draw(rng, 0, 25);
    if (coin(rng))
        return joined({word("Von "), degrees(low), word(" auf "), degrees(low + d), word(" wird es "), kGap,
                       word(" Grad wärmer")});
    return joined({word("Von "), degrees(low + d), word(" auf "), degrees(low), word(" wird es "), kGap,
                   word(" Grad kälter")});
}

std::optional<MadeRiddle> temperaturesBelowZero(int d, Lcg& rng) {
    if (d < 2) return std::nullopt;
    const int low = -draw(rng, 1, d - 1);
    if (coin(rng))
        return joined({word("Von "), degrees(low), word(" auf "), degrees(low + d), word(" wird es "), kGap,
                       word(" Grad wärmer")});
    return joined({word("Von "), degrees(low + d), word(" auf "), degrees(low), word(" wird es "), kGap,
                   word(" Grad kälter")});
}

std::optional<MadeRiddle> speed(int d, Lcg& rng) {
    const int hours = draw(rng, 2, 9);
    return joined({word("Kilometer pro Stunde bei "), number(d * hours), word(" km in "), number(hours),
                   word(" Stunden")});
}

std::optional<MadeRiddle> ohmsLaw(int d, Lcg& rng) {
    const int ohms = draw(rng, 2, 12);
    return joined({word("Stromstärke in Ampere bei "), number(d * ohms), word(" Volt und "), number(ohms),
                   word(" Ohm")});
}

// ---- Kultur ----------------------------------------------------------------------------------------

constexpr std::array<std::string_view, 7> kWeekdays = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                       "Freitag", "Samstag",  "Sonntag"};
constexpr std::array<std::string_view, 12> kMonths = {"Januar",    "Februar", "März",     "April",
                                                      "Mai",       "Juni",    "Juli",     "August",
                                                      "September", "Oktober", "November", "Dezember"};

std::optional<MadeRiddle> weekdays(int d, Lcg& rng) {
    if (d > 7) return std::nullopt;
    const std::size_t from = rng.below(7);
    const std::string_view to = kWeekdays[(from + static_cast<std::size_t>(d)) % 7];
    return joined({word("Tage vom "), word(kWeekdays[from]), word(" bis zum nächsten "), word(to)});
}

std::optional<MadeRiddle> months(int d, Lcg& rng) {
    if (rng.below(4) == 0)
        return joined({word("Der "), word(kMonths[static_cast<std::size_t>(d - 1)]), word(" ist der "), kGap,
                       word(" Monat des Jahres")});
    const std::size_t from = rng.below(12);
    const std::string_view to = kMonths[(from + static_cast<std::size_t>(d)) % 12];
    return joined({word("Monate vom "), word(kMonths[from]), word(" bis zum nächsten "), word(to)});
}

std::optional<MadeRiddle> hours(int d, Lcg& rng) {
    const int from = draw(rng, 1, 23 - d);
    return joined({word("Stunden von "), number(from), word(" Uhr bis "), number(from + d), word(" Uhr")});
}

std::optional<MadeRiddle> notesAndBars(int d, Lcg& rng) {
    static constexpr std::array<std::string_view, 5> kBeats = {"", "", "Zweivierteltakt", "Dreivierteltakt",
                                                               "Viervierteltakt"};
    std::vector<std::pair<int, int>> choices;  // (beats per bar, bars)
    for (int beats = 2; beats <= 4; ++beats)
        if (d % beats == 0) choices.emplace_back(beats, d / beats);
    if (choices.empty()) return std::nullopt;
    const auto [beats, bars] = pick(rng, choices);
    return joined({word("Viertelnoten in "), number(bars), word(bars == 1 ? " Takt" : " Takten"),
                   word(" im "), word(kBeats[static_cast<std::size_t>(beats)])});
}

std::optional<MadeRiddle> centuries(int d, Lcg& rng) {
    if (coin(rng)) {
        const int from = 100 * draw(rng, 3, 20 - d);
        return joined(
            {word("Jahrhunderte vom Jahr "), number(from), word(" bis zum Jahr "), number(from + 100 * d)});
    }
    const int from = 10 * draw(rng, 180, 202 - d);
    return joined(
        {word("Jahrzehnte vom Jahr "), number(from), word(" bis zum Jahr "), number(from + 10 * d)});
}

using R = RiddleTopic;
const std::vector<RiddleFamily>& allFamilies() {
    static const std::vector<RiddleFamily> families = {
        {"Plus und Minus bis 20", {1, R::rechnen}, plusMinusTo20},
        {"Ergänzen bis 20", {1, R::rechnen}, fillTo20},
        {"Ecken und Seiten von Vielecken", {1, R::geometrie}, cornersOfShapes},
        {"Buchstaben zählen", {1, R::sprache}, countingLetters},
        {"Selbstlaute zählen", {1, R::sprache}, countingVowels},
        {"Beine und Finger", {1, R::natur}, legsAndFingers},
        {"Wochentage", {1, R::kultur}, weekdays},
        {"Monate", {1, R::kultur}, months},
        {"Einmaleins: Teilen", {2, R::rechnen}, timesTableDivision},
        {"Einmaleins: Lücken", {2, R::rechnen}, timesTableGap},
        {"Alphabet", {2, R::sprache}, alphabet},
        {"Uhrzeit in Stunden", {2, R::kultur}, hours},
        {"Punkt vor Strich", {3, R::rechnen}, pointBeforeLine},
        {"Minus bis 1000", {3, R::rechnen}, minusTo1000},
        {"Klammern", {3, R::rechnen}, brackets},
        {"Teilen mit Rest", {3, R::rechnen}, remainder},
        {"Römische Zahlen bis 20", {3, R::rechnen}, romanTo20},
        {"Umfang", {3, R::geometrie}, perimeter},
        {"Englische Zahlwörter", {3, R::sprache}, englishNumbers},
        {"Beine von Insekten und Spinnen", {3, R::natur}, legsOfInsectsAndSpiders},
        {"Temperaturen", {3, R::natur}, temperatures},
        {"Radius und Durchmesser", {4, R::geometrie}, radiusAndDiameter},
        {"Teilen durch große Zahlen", {5, R::rechnen}, divisionByLargeNumbers},
        {"Quadratzahlen", {5, R::rechnen}, squareNumbers},
        {"Kubikzahlen", {5, R::rechnen}, cubeNumbers},
        {"Flächeninhalt", {5, R::geometrie}, area},
        {"Noten und Takte", {5, R::kultur}, notesAndBars},
        {"Bruchteile", {6, R::rechnen}, fractionOfANumber},
        {"Brüche addieren und subtrahieren", {6, R::rechnen}, addingFractions},
        {"Brüche kürzen", {6, R::rechnen}, reducingFractions},
        {"Negative Zahlen", {6, R::rechnen}, negativeNumbers},
        {"Dezimalzahlen", {6, R::rechnen}, decimalNumbers},
        {"Dreiecke und Quader", {6, R::geometrie}, trianglesAndCuboids},
        {"Französische Zahlwörter", {6, R::sprache}, frenchNumbers},
        {"Lateinische Zahlwörter", {6, R::sprache}, latinNumbers},
        {"Temperaturen unter null", {6, R::natur}, temperaturesBelowZero},
        {"Jahrhunderte und Jahrzehnte", {6, R::kultur}, centuries},
        {"Prozent", {7, R::rechnen}, percent},
        {"Gleichungen", {7, R::rechnen}, linearEquations},
        {"Winkelsumme im Dreieck", {7, R::geometrie}, anglesOfATriangle},
        {"Würfel", {7, R::geometrie}, cubes},
        {"Geschwindigkeit", {7, R::natur}, speed},
        {"Quadratwurzeln", {8, R::rechnen}, squareRoots},
        {"Nullstellen linearer Funktionen", {8, R::rechnen}, zerosOfLines},
        {"Pythagoras", {8, R::geometrie}, pythagoras},
        {"Kreise mit Pi", {8, R::geometrie}, circlesWithPi},
        {"Ohmsches Gesetz", {8, R::natur}, ohmsLaw},
        {"Quadratische Funktionen", {9, R::rechnen}, quadraticZeros},
        {"Logarithmen", {10, R::rechnen}, logarithms},
        {"Sinus, Kosinus, Tangens", {10, R::rechnen}, trigonometry},
        {"Trigonometrie im Dreieck", {10, R::geometrie}, trianglesWithSine},
    };
    return families;
}

}  // namespace

std::span<const RiddleFamily> riddleFamilies() {
    return allFamilies();
}

std::optional<MadeRiddle> makeRiddle(int digit, const RiddleChoice& choice, Lcg& rng) {
    std::vector<const RiddleFamily*> admitted;
    for (const RiddleFamily& family : allFamilies())
        if (choice.admits(family.level)) admitted.push_back(&family);
    // Families in a drawn order; the first that can make the digit makes the riddle.
    for (std::size_t i = admitted.size(); i > 1; --i)
        std::swap(admitted[i - 1], admitted[rng.below(static_cast<std::uint32_t>(i))]);
    for (const RiddleFamily* family : admitted)
        if (std::optional<MadeRiddle> riddle = family->make(digit, rng)) {
            riddle->level = family->level;
            return riddle;
        }
    return std::nullopt;
}
