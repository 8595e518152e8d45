/*
 * Builds German riddles backwards from the wanted digit: a maker takes the answer d, draws the
 * free operands and computes the remaining one so that the result comes out as d. Makers return
 * printed and spoken text joined from pieces that hold both, or nothing where d cannot be reached.
 * A table ties the makers to titles and levels; makeRiddle filters it by the caller's choice,
 * shuffles the rest and asks one family after another. The makers' ranges rely on a digit from 1
 * to 9. All draws come from the generator passed in, so adding, dropping or reordering one changes
 * what a seed yields.
 */
#include "task/made_riddles.h"

#include "task/everyday_riddles.h"
#include "task/riddle_pieces.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/german_numbers.h"

namespace {

using namespace riddle_pieces;

// Tenths as a decimal number with a comma: 25 → "2,5".
Piece tenths(int value) {
    // Division and remainder split the value, so it must not be negative: -15 would give "-1" and
    // "-5", with the sign in both halves.
    const std::string whole = std::to_string(value / 10);
    // Whole values drop the comma: 30 tenths read "3", not "3,0".
    if (value % 10 == 0) return {whole, whole};
    const std::string tenth = std::to_string(value % 10);
    return {whole + "," + tenth, whole + " Komma " + tenth};
}

// A fraction written "3/4" without blanks, said "3 Viertel" ("ein Halb" for 1/2).
Piece fraction(int numerator, int denominator) {
    const std::string text = std::to_string(numerator) + "/" + std::to_string(denominator);
    // A numerator of 1 is said "ein" instead of the figure. The noun is given the numerator too,
    // since German says "ein Halb" but "3 Halbe".
    return {text, (numerator == 1 ? std::string("ein") : std::to_string(numerator)) + " " +
                      fractionNoun(numerator, denominator)};
}

// The blanks are part of the pieces. An opening bracket is said with a blank behind it and a
// closing one with a blank before it, so the words around them stay apart in the spoken text while
// the printed brackets sit tight.
const Piece kPlus{" + ", " plus "};
const Piece kMinus{" - ", " minus "};
const Piece kTimes{" · ", " mal "};
const Piece kBy{" : ", " geteilt durch "};
const Piece kEquals{" = ", " gleich "};
const Piece kOpen{"(", "Klammer auf "};
const Piece kClose{")", " Klammer zu"};
const Piece kSquare{"²", " hoch 2"};
const Piece kCube{"³", " hoch 3"};

// ---- Rechnen --------------------------------------------------------------------------------------

std::optional<MadeRiddle> plusMinusTo20(int d, Lcg& rng) {
    // Three forms of equal chance: a sum of two, a difference, or three terms. The second stays
    // within 20 by its choice of minuend, the third because its first two terms add up to 20 at
    // most.
    switch (rng.below(3)) {
        case 0:
            // Two addends of at least 1 need d to be 2 or more; for d = 1 the case falls through
            // to the difference.
            if (d >= 2) {
                const int a = draw(rng, 1, d - 1);
                return joined({number(a), kPlus, number(d - a)});
            }
            [[fallthrough]];
        case 1: {
            // Starting at d + 1 keeps the number taken away at 1 or more.
            const int a = draw(rng, d + 1, 20);
            return joined({number(a), kMinus, number(a - d)});
        }
        default: {
            const int a = draw(rng, 2, 10);
            const int b = draw(rng, 2, 10);
            // The third term closes the distance to d from either side. With d = 9, a = 2 and b =
            // 3 the riddle is 2 + 3 + 4; with d = 4, a = 6 and b = 5 it is 6 + 5 - 7.
            if (a + b <= d) return joined({number(a), kPlus, number(b), kPlus, number(d - a - b)});
            return joined({number(a), kPlus, number(b), kMinus, number(a + b - d)});
        }
    }
}

std::optional<MadeRiddle> fillTo20(int d, Lcg& rng) {
    // At most 11, because d + b has to stay within 20 when d is 9.
    const int b = draw(rng, 1, 11);
    if (coin(rng)) return joined({kGap, kPlus, number(b), kEquals, number(d + b)});
    return joined({number(d + b), kMinus, kGap, kEquals, number(b)});
}

std::optional<MadeRiddle> timesTableDivision(int d, Lcg& rng) {
    const int b = draw(rng, 2, 10);
    // Multiplying first makes the division come out even: d = 7 and b = 6 give 42 : 6.
    return joined({number(d * b), kBy, number(b)});
}

std::optional<MadeRiddle> timesTableGap(int d, Lcg& rng) {
    const int b = draw(rng, 2, 10);
    // The gap stands in either factor's place, so the answer is d in both orders of the product.
    if (coin(rng)) return joined({kGap, kTimes, number(b), kEquals, number(d * b)});
    return joined({number(b), kTimes, kGap, kEquals, number(d * b)});
}

std::optional<MadeRiddle> pointBeforeLine(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    const int b = draw(rng, 2, 9);
    // The product has to exceed d, or the number taken away would be 0 or negative. The size is
    // tested before the coin, so the coin is drawn just where both forms are open. With d = 5, a =
    // 3 and b = 4 they read 3 · 4 - 7 and 17 - 3 · 4.
    if (a * b > d && coin(rng)) return joined({number(a), kTimes, number(b), kMinus, number(a * b - d)});
    return joined({number(a * b + d), kMinus, number(a), kTimes, number(b)});
}

// The difference riddle "Neue Aufgabe" makes without a choice, within 1000.
std::optional<MadeRiddle> minusTo1000(int d, Lcg& rng) {
    // The lower bound of 100 keeps the number taken away well above zero, at 91 or more.
    const int h = draw(rng, 100, 599);
    return joined({number(h), kMinus, number(h - d)});
}

std::optional<MadeRiddle> brackets(int d, Lcg& rng) {
    // The bracket must hold d · c, which is then split at random: d = 4 and c = 6 give 24, for
    // example (9 + 15) : 6.
    const int c = draw(rng, 2, 9);
    const int sum = d * c;
    // A sum below 2 cannot be split into two addends of at least 1. As c is at least 2, this stops
    // d = 0 and no positive digit.
    if (sum < 2) return std::nullopt;
    const int a = draw(rng, 1, sum - 1);
    return joined({kOpen, number(a), kPlus, number(sum - a), kClose, kBy, number(c)});
}

std::optional<MadeRiddle> remainder(int d, Lcg& rng) {
    // A remainder is smaller than its divisor, hence the start at d + 1; for d = 9 that leaves 10
    // alone. With d = 3, b = 7 and q = 4 the riddle is 31 : 7, remainder 3.
    const int b = draw(rng, d + 1, 10);
    const int q = draw(rng, 2, 9);
    return joined({word("Rest bei "), number(q * b + d), kBy, number(b)});
}

std::string romanNumeral(int value) {
    // Sorted from large to small with the subtractive pairs as signs of their own, so taking the
    // largest sign that fits yields the usual spelling: 14 becomes X, then IV. Another order would
    // break this, and a value of 0 gives an empty string.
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
    // Both branches keep their operands at 1 or more, as there is no Roman sign for zero. The sum
    // needs d of at least 2 for that, and for d = 1 no coin is drawn.
    if (d >= 2 && coin(rng)) {
        const int a = draw(rng, 1, d - 1);
        return joined({word("Ergebnis von "), roman(a), kPlus, roman(d - a)});
    }
    const int a = draw(rng, d + 1, 20);
    return joined({word("Ergebnis von "), roman(a), kMinus, roman(a - d)});
}

// The quotient riddle "Neue Aufgabe" makes without a choice.
std::optional<MadeRiddle> divisionByLargeNumbers(int d, Lcg& rng) {
    // The dividend is a multiple of the divisor, so nothing remains: d = 6 and h = 125 give 750 :
    // 125.
    const int h = draw(rng, 50, 149);
    return joined({number(d * h), kBy, number(h)});
}

std::optional<MadeRiddle> squareNumbers(int d, Lcg& rng) {
    if (coin(rng)) {
        std::vector<std::pair<int, int>> pairs;
        // Collects the differences of two squares that hit d exactly, such as 5² - 4² = 9 or 3² -
        // 1² = 8. Some digits have none in this range, for example 2 and 6, and these go on to the
        // form below.
        for (int a = 2; a <= 15; ++a)
            for (int b = 1; b < a; ++b)
                if (a * a - b * b == d) pairs.emplace_back(a, b);
        if (!pairs.empty()) {
            const auto [a, b] = pick(rng, pairs);
            return joined({number(a), kSquare, kMinus, number(b), kSquare});
        }
    }
    // From 4 upwards the square is at least 16, so the number taken away stays positive even for d
    // = 9.
    const int a = draw(rng, 4, 15);
    return joined({number(a), kSquare, kMinus, number(a * a - d)});
}

std::optional<MadeRiddle> cubeNumbers(int d, Lcg& rng) {
    // The smallest cube is 27, which leaves at least 18 to take away.
    const int a = draw(rng, 3, 6);
    return joined({number(a), kCube, kMinus, number(a * a * a - d)});
}

std::optional<MadeRiddle> fractionOfANumber(int d, Lcg& rng) {
    // Reduced fractions below 1 whose whole is a natural number: for d = 6, 3/4 fits because 6 · 4
    // / 3 = 8. A numerator of 1 divides everything, so the unit fractions are in the list for
    // whatever d and pick has something to choose from.
    std::vector<std::pair<int, int>> fractions;  // a/b with a < b, c = d·b/a whole
    for (int b = 2; b <= 10; ++b)
        for (int a = 1; a < b; ++a)
            if (std::gcd(a, b) == 1 && (d * b) % a == 0) fractions.emplace_back(a, b);
    const auto [a, b] = pick(rng, fractions);
    return joined({fraction(a, b), word(" von "), number(d * b / a)});
}

std::optional<MadeRiddle> addingFractions(int d, Lcg& rng) {
    const int b = draw(rng, 3, 9);
    // The digit in parts of size 1/b; both forms move whole parts around that total. With d = 2
    // and b = 5 it is 10, giving 3/5 + 7/5, or 14/5 - 4/5. The fractions are neither reduced nor
    // kept below 1.
    const int total = d * b;
    const int a = draw(rng, 1, total - 1);
    if (coin(rng)) return joined({fraction(a, b), kPlus, fraction(total - a, b)});
    const int more = draw(rng, 1, 2 * b);
    return joined({fraction(total + more, b), kMinus, fraction(more, b)});
}

// The fraction riddle "Neue Aufgabe" makes without a choice.
std::optional<MadeRiddle> reducingFractions(int d, Lcg& rng) {
    // The digit and m must share no factor, or reducing would go further and change the answer:
    // 6/4 would become 3/2. The redraw ends at the latest with m = 1, which suits any d. The
    // number of draws therefore varies.
    int m = draw(rng, 1, 10);
    while (std::gcd(m, d) != 1)
        m = draw(rng, 1, 10);
    // The factor that is to be cancelled. With d = 6, m = 5 and h = 12 the fraction is 72 / 60, or
    // 60 / 72 when the denominator is asked for, and reduces to 6 / 5 or 5 / 6.
    const int h = draw(rng, 2, 101);
    if (coin(rng))
        return joined({word("Zähler des vollständig gekürzten Bruchs "), number(d * h),
                       Piece{" / ", " durch "}, number(m * h)});
    return joined({word("Nenner des vollständig gekürzten Bruchs "), number(m * h), Piece{" / ", " durch "},
                   number(d * h)});
}

std::optional<MadeRiddle> negativeNumbers(int d, Lcg& rng) {
    // All three forms cross or touch the negative range. With a = 8 and d = 3 they read -8 + 11,
    // -8 - (-11) and -5 - (-8); the number behind the second minus is bracketed so that two signs
    // do not meet.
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
    // Counted in tenths to stay with whole numbers. A multiple of ten would print without a comma
    // and is moved up by one; the upper bound ends in 9, so the other addend stays positive. For d
    // = 3, a draw of 20 becomes 21 and gives 2,1 + 0,9.
    int a = draw(rng, 1, 10 * d - 1);
    if (a % 10 == 0) ++a;
    if (coin(rng)) return joined({tenths(a), kPlus, tenths(10 * d - a)});
    // Being odd, b is no multiple of ten, so both numbers keep a digit after the comma. With d = 4
    // and b = 13 the riddle is 5,3 - 1,3.
    const int b = draw(rng, 1, 49) * 2 - 1;  // an odd number of tenths
    return joined({tenths(10 * d + b), kMinus, tenths(b)});
}

std::optional<MadeRiddle> percent(int d, Lcg& rng) {
    std::vector<int> rates;
    // Keeps the rates whose base value is whole. 75 passes for multiples of 3, as in 75 % of 8 =
    // 6, while the other rates divide 100 and pass for every digit, so the list is not empty.
    for (const int p : {1, 5, 10, 20, 25, 50, 75})
        if ((d * 100) % p == 0) rates.push_back(p);
    const int p = pick(rng, rates);
    return joined({number(p), Piece{" % von ", " Prozent von "}, number(d * 100 / p)});
}

// "3x + 5" as printed and said.
Piece linearTerm(int a, int b) {
    // The sign of b becomes the operator and its size is written without sign, so -12 reads "- 12"
    // and not "+ -12"; a b of 0 is left out. The factor a is printed even when it is 1.
    Piece term{std::to_string(a) + "x", std::to_string(a) + " x"};
    if (b > 0) return {term.text + " + " + std::to_string(b), term.spoken + " plus " + std::to_string(b)};
    if (b < 0) return {term.text + " - " + std::to_string(-b), term.spoken + " minus " + std::to_string(-b)};
    return term;
}

std::optional<MadeRiddle> linearEquations(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    // A negative b stops at -(a · d - 1), which keeps the right-hand side at 1 or more. With d = 3
    // and a = 4, b = -5 gives 4x - 5 = 7.
    const int b = coin(rng) ? draw(rng, 1, 30) : -draw(rng, 1, a * d - 1);
    return joined({word("Lösung von "), linearTerm(a, b), kEquals, number(a * d + b)});
}

std::optional<MadeRiddle> squareRoots(int d, Lcg& rng) {
    const int square = d * d;
    // The coin comes first and is drawn for every digit. A square of 1 cannot be split into two
    // addends of at least 1 and goes on to the other forms.
    if (coin(rng) && square >= 2) {
        const int a = draw(rng, 1, square - 1);
        return joined({word("Wurzel aus "), kOpen, number(a), kPlus, number(square - a), kClose});
    }
    std::vector<int> factors;
    // Leaves out 1, the square itself and d · d, which would show the answer. For d = 4 the
    // factors 2 and 8 remain.
    for (int f = 2; f < square; ++f)
        if (square % f == 0 && f * f != square) factors.push_back(f);
    // The digit 1 and the primes have no such factor, so the square is written as a difference
    // instead: d = 5 and a = 11 give the root of (36 - 11).
    if (factors.empty()) {
        const int a = draw(rng, 1, 20);
        return joined({word("Wurzel aus "), kOpen, number(square + a), kMinus, number(a), kClose});
    }
    const int f = pick(rng, factors);
    return joined({word("Wurzel aus "), kOpen, number(f), kTimes, number(square / f), kClose});
}

std::optional<MadeRiddle> zerosOfLines(int d, Lcg& rng) {
    const int a = draw(rng, 2, 9);
    // Both lines cross zero at x = d. With d = 3 and a = 4 they are 4x - 12 and -4x + 12; the
    // leading minus is part of the lead text, so linearTerm gets a positive factor in both cases.
    if (coin(rng))
        return joined({Piece{"Nullstelle von y = ", "Nullstelle von y gleich "}, linearTerm(a, -a * d)});
    return joined({Piece{"Nullstelle von y = -", "Nullstelle von y gleich minus "}, linearTerm(a, a * d)});
}

std::optional<MadeRiddle> quadraticZeros(int d, Lcg& rng) {
    int e = draw(rng, 1, 9);
    // Equal values would cancel the linear term, so e moves to a neighbour that stays between 1
    // and 9.
    if (e == d) e = d == 9 ? 8 : d + 1;
    // (x - d)(x + e) = x² + (e - d)x - d·e: the zeros d and -e.
    const int p = e - d;
    // The product enters with a minus, which puts the two zeros on opposite sides of 0 and makes
    // "the positive zero" a single answer. For d = 3 and e = 5 the function is x² + 2x - 15.
    const int q = d * e;
    std::string text = "Positive Nullstelle von y = x²";
    std::string spoken = "Positive Nullstelle von y gleich x hoch 2";
    if (p != 0) {
        // A factor of 1 is not written: p = -1 gives "- x", not "- 1x". The sign is handled apart
        // from the size.
        const std::string size = std::abs(p) == 1 ? "" : std::to_string(std::abs(p));
        text += (p > 0 ? " + " : " - ") + size + "x";
        spoken += (p > 0 ? " plus " : " minus ") + (size.empty() ? std::string() : size + " ") + "x";
    }
    text += " - " + std::to_string(q);
    spoken += " minus " + std::to_string(q);
    return MadeRiddle{text, spoken, {}};
}

std::optional<MadeRiddle> logarithms(int d, Lcg& rng) {
    std::vector<int> bases;
    // Base 2 passes for every digit, its largest power being 2 to the 9th = 512, so there is a
    // base to pick. For d = 9 base 4 still fits with 262144, while base 5 gives 1953125 and drops
    // out. The largest value computed, 10 to the 9th, fits a 32-bit long.
    for (const int base : {2, 3, 4, 5, 10}) {
        long value = 1;
        for (int i = 0; i < d; ++i)
            value *= base;
        if (value <= 1000000) bases.push_back(base);  // beyond, too many digits to read at a glance
    }
    const int base = pick(rng, bases);
    long value = 1;
    for (int i = 0; i < d; ++i)
        value *= base;
    return joined({word("Logarithmus von "), number(value), word(" zur Basis "), number(base)});
}

std::optional<MadeRiddle> trigonometry(int d, Lcg& rng) {
    // Uses the angles whose values are 1/2 or 1. Sine of 30° and cosine of 60° are 1/2, so their
    // factor is doubled: for d = 4, 8 · sin 30°. The others are 1 and take d itself.
    switch (rng.below(5)) {
        case 0:
            return joined({number(2 * d), Piece{" · sin 30°", " mal Sinus von 30 Grad"}});
        case 1:
            return joined({number(2 * d), Piece{" · cos 60°", " mal Kosinus von 60 Grad"}});
        case 2:
            return joined({number(d), Piece{" · sin 90°", " mal Sinus von 90 Grad"}});
        case 3:
            return joined({number(d), Piece{" · cos 0°", " mal Kosinus von 0 Grad"}});
        default:
            return joined({number(d), Piece{" · tan 45°", " mal Tangens von 45 Grad"}});
    }
}

// ---- Geometrie -------------------------------------------------------------------------------------

// The plane shapes of the first grade. No circle: whether it has corners is a question of its own.
struct Shape {
    std::string_view genitive;  // "eines Dreiecks"
    std::string_view nominative;
    // Stands for the number of sides as well, which is the same in a polygon.
    int corners;
};
constexpr std::array<Shape, 9> kShapes = {{{"eines Dreiecks", "ein Dreieck", 3},
                                           {"eines Vierecks", "ein Viereck", 4},
                                           {"eines Quadrats", "ein Quadrat", 4},
                                           {"eines Rechtecks", "ein Rechteck", 4},
                                           {"eines Fünfecks", "ein Fünfeck", 5},
                                           {"eines Sechsecks", "ein Sechseck", 6},
                                           {"eines Achtecks", "ein Achteck", 8},
                                           {"eines Siebenecks", "ein Siebeneck", 7},
                                           {"eines Zehnecks", "ein Zehneck", 10}}};

// Lists every phrase from the shape table that yields d and picks one: a single shape, two shapes
// together, a comparison in both directions, and a few groups of equal shapes.
std::optional<MadeRiddle> cornersOfShapes(int d, Lcg& rng) {
    const std::string what = coin(rng) ? "Ecken" : "Seiten";
    std::vector<std::string> texts;
    for (const Shape& a : kShapes) {
        if (a.corners == d) texts.push_back(what + " " + std::string(a.genitive));
        for (const Shape& b : kShapes) {
            // Skips the shape itself by address, not by corner count, so a square and a rectangle
            // can still appear together, 4 + 4 = 8.
            if (&a == &b) continue;
            // The inner loop meets each pair in both orders; comparing the places in the array
            // keeps one of them, so a sum is not listed twice.
            if (a.corners + b.corners == d && &a < &b)
                texts.push_back(what + " " + std::string(a.genitive) + " und " + std::string(b.genitive) +
                                " zusammen");
            // No address test here: d is positive, so the difference fits in one order of the pair
            // at most. A hexagon and a triangle give 3.
            if (a.corners - b.corners == d) {
                // Capitalizes the article at the start of the sentence by replacing its first
                // byte. That relies on every nominative in the table beginning with a small e.
                texts.push_back("E" + std::string(a.nominative.substr(1)) + " hat ... " + what +
                                " mehr als " + std::string(b.nominative));
                texts.push_back("E" + std::string(b.nominative.substr(1)) + " hat ... " + what +
                                " weniger als " + std::string(a.nominative));
            }
        }
    }
    // The pair loop leaves out a shape with itself, so equal shapes are added here: 3 + 3, 4 + 4
    // and 3 + 3 + 3. The dative plurals are not in the table either.
    if (d == 6 || d == 8 || d == 9) {
        const std::string_view shapes = d == 6   ? "zwei Dreiecken"
                                        : d == 8 ? "zwei Quadraten"
                                                 : "drei Dreiecken";
        texts.push_back(what + " von " + std::string(shapes) + " zusammen");
    }
    if (texts.empty()) return std::nullopt;
    return withGap(pick(rng, texts));
}

// Units differ between eye and ear: the abbreviation is printed, the full word is said.
const Piece kCm{" cm", " Zentimeter"};
const Piece kSquareCm{" cm²", " Quadratzentimeter"};
const Piece kCubicCm{" cm³", " Kubikzentimeter"};

std::optional<MadeRiddle> perimeter(int d, Lcg& rng) {
    if (coin(rng))
        return joined({word("Seitenlänge in cm eines Quadrats mit "), number(4 * d), kCm, word(" Umfang")});
    int length = draw(rng, 1, 12);
    // Sides of equal length would make the rectangle a square, so the length moves on by one and
    // may reach 13 in other ranges than this; here it stays within 12. With d = 3 and a length of
    // 7 the perimeter is 20.
    if (length == d) ++length;
    return joined({word("Rechteckbreite bei "), number(2 * (length + d)), kCm, word(" Umfang und "),
                   number(length), kCm, word(" Länge")});
}

std::optional<MadeRiddle> radiusAndDiameter(int d, Lcg& rng) {
    if (coin(rng))
        return joined({word("Radius in cm eines Kreises mit "), number(2 * d), kCm, word(" Durchmesser")});
    // Half the diameter is 5 · d tenths, so odd digits get a comma: d = 3 asks for the circle with
    // a radius of 1,5 cm.
    return joined({word("Durchmesser in cm eines Kreises mit "), tenths(5 * d), kCm, word(" Radius")});
}

std::optional<MadeRiddle> area(int d, Lcg& rng) {
    // One riddle in four is about a square; the rest give a rectangle's area and length, such as
    // 24 cm² and 8 cm for d = 3.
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
        // Half of base times height must be whole. The product is odd only if both are, and then
        // one more on the base makes it even: d = 3 and a base of 5 become a base of 6 and an area
        // of 9 cm².
        if ((base * d) % 2 != 0) ++base;
        return joined({word("Dreieckshöhe bei "), number(base * d / 2), kSquareCm, word(" Fläche und "),
                       number(base), kCm, word(" Grundseite")});
    }
    const int length = draw(rng, 2, 9);
    const int width = draw(rng, 2, 9);
    // The volume is the product of all three edges, so dividing by length and width leaves d: 5 ·
    // 4 · 3 = 60 cm³ for d = 3.
    return joined({word("Quaderhöhe bei "), number(length * width * d), kCubicCm, word(" Volumen, "),
                   number(length), kCm, word(" lang, "), number(width), kCm, word(" breit")});
}

std::optional<MadeRiddle> anglesOfATriangle(int d, Lcg& rng) {
    // The range keeps the second angle positive too: for d = 9 and alpha = 150 it is 21 degrees,
    // for d = 1 and alpha = 40 it is 139.
    const int alpha = draw(rng, 40, 150);
    const int beta = 180 - d - alpha;
    return joined({word("Dritter Winkel in Grad im Dreieck mit "), number(alpha), Piece{"°", " Grad"},
                   word(" und "), number(beta), Piece{"°", " Grad"}});
}

std::optional<MadeRiddle> cubes(int d, Lcg& rng) {
    // One chance in three here and a coin for the rest give volume, surface and edge sum the same
    // share. For d = 3 they are 27 cm³, 54 cm² and 36 cm.
    if (rng.below(3) == 0)
        return joined(
            {word("Kantenlänge in cm eines Würfels mit "), number(d * d * d), kCubicCm, word(" Volumen")});
    if (coin(rng))
        return joined({word("Kantenlänge in cm eines Würfels mit "), number(6 * d * d), kSquareCm,
                       word(" Oberfläche")});
    return joined({word("Kantenlänge in cm eines Würfels mit "), number(12 * d), kCm, word(" Kantensumme")});
}

std::optional<MadeRiddle> pythagoras(int d, Lcg& rng) {
    // Whole-number right triangles, the hypotenuse last. The loop below compares d with all three
    // places, so a triple can serve for either leg or the hypotenuse.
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
    // A square of side d has the diagonal root 2d².
    // A hypotenuse that is no whole number: the root of the squares' sum.
    for (int other = 1; other <= 9; ++other) {
        const int square = d * d + other * other;
        // Rounding to the nearest whole number and squaring it again tests for a perfect square
        // without trusting the last bits of the root. Perfect squares are skipped: legs 3 and 4
        // give 25, whose root is simply 5.
        const int root = static_cast<int>(std::lround(std::sqrt(square)));
        if (root * root != square)
            riddles.push_back(joined({word("Kathete zur Hypotenuse Wurzel aus "), number(square),
                                      word(" und Kathete "), number(other)}));
    }
    // Added for every digit, so the list has at least one riddle to pick. For d = 3 the diagonal
    // is the root of 18.
    riddles.push_back(joined({word("Quadratseite bei der Diagonale Wurzel aus "), number(2 * d * d)}));
    return pick(rng, riddles);
}

std::optional<MadeRiddle> circlesWithPi(int d, Lcg& rng) {
    switch (rng.below(4)) {
        case 0:
            return joined({word("Radius eines Kreises mit dem Umfang "), number(2 * d), word(" Pi")});
        case 1:
            return joined({word("Durchmesser eines Kreises mit dem Umfang "), number(d), word(" Pi")});
        case 2:
            // The area is d² / 4 times Pi, which is whole for even d alone: a diameter of 6 gives
            // 9 Pi. Odd digits fall through to the radius.
            if (d % 2 == 0)
                return joined({word("Durchmesser eines Kreises mit dem Flächeninhalt "), number(d * d / 4),
                               word(" Pi")});
            [[fallthrough]];
        default:
            return joined({word("Radius eines Kreises mit dem Flächeninhalt "), number(d * d), word(" Pi")});
    }
}

std::optional<MadeRiddle> trianglesWithSine(int d, Lcg& rng) {
    // A 30° angle faces a leg half as long as the hypotenuse, and a 60° angle lies beside one, so
    // the hypotenuse is 2 · d. At 45° both legs are equal and the given leg is d itself.
    switch (rng.below(3)) {
        case 0:
            return joined({Piece{"Gegenkathete zum Winkel 30° bei der Hypotenuse ",
                                 "Gegenkathete zum Winkel 30 Grad bei der Hypotenuse "},
                           number(2 * d)});
        case 1:
            return joined({Piece{"Ankathete zum Winkel 60° bei der Hypotenuse ",
                                 "Ankathete zum Winkel 60 Grad bei der Hypotenuse "},
                           number(2 * d)});
        default:
            return joined({Piece{"Gegenkathete zum Winkel 45° bei der Ankathete ",
                                 "Gegenkathete zum Winkel 45 Grad bei der Ankathete "},
                           number(d)});
    }
}

// ---- Sprache ---------------------------------------------------------------------------------------

// Words a first grade reads: no umlauts, no ß, and no letters a first grade learns as one sound
// (sch, ch, ck, and the vowel pairs au, ei, eu, ie, ee), so that counting letters and counting what
// is heard give the same number.
constexpr std::array<std::string_view, 88> kWords = {
    "Zoo",       "Bus",       "Uhu",       "Ast",       "Hut",       "Rad",       "Tor",       "Arm",
    "Bad",       "Hund",      "Bett",      "Kind",      "Wolf",      "Hand",      "Berg",      "Wald",
    "Gras",      "Igel",      "Nase",      "Rose",      "Kanu",      "Hase",      "Dose",      "Ente",
    "Esel",      "Ofen",      "Hose",      "Apfel",     "Katze",     "Sonne",     "Tasse",     "Kamel",
    "Gabel",     "Salat",     "Pirat",     "Wolke",     "Blume",     "Kerze",     "Vogel",     "Stern",
    "Tiger",     "Puppe",     "Lampe",     "Nudel",     "Zebra",     "Tomate",    "Banane",    "Ananas",
    "Melone",    "Teller",    "Garten",    "Hammer",    "Mantel",    "Rakete",    "Kamera",    "Elefant",
    "Tomaten",   "Karotte",   "Giraffe",   "Pinguin",   "Laterne",   "Fenster",   "Hamster",   "Gitarre",
    "Bananen",   "Melonen",   "Trommel",   "Kolibri",   "Spinnen",   "Krokodil",  "Flamingo",  "Kalender",
    "Computer",  "Trompete",  "Pullover",  "Karotten",  "Sandburg",  "Zahnarzt",  "Holzbank",  "Kartoffel",
    "Marmelade", "Karussell", "Postkarte", "Apfelsaft", "Elefanten", "Gartentor", "Malkasten", "Regenwurm",
};

bool isVowel(char c) {
    // Knows the five plain vowels in both cases. Y and umlauts are not among them, so a word with
    // an umlaut would be undercounted.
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
    // Looks at neighbouring pairs, so a double vowel fails as well: "Zoo" is in the word list but
    // is not used by either count.
    for (std::size_t i = 1; i < word.size(); ++i)
        if (isVowel(word[i - 1]) && isVowel(word[i])) return false;
    return true;
}

std::optional<MadeRiddle> countingLetters(int d, Lcg& rng) {
    std::vector<std::string_view> words;
    // The size counts bytes, which equals letters as long as the words are plain ASCII. An umlaut
    // in UTF-8 takes two bytes and would raise the count.
    for (const std::string_view w : kWords)
        if (static_cast<int>(w.size()) == d && plainVowels(w)) words.push_back(w);
    // The shortest words have three letters, so the digits 1 and 2 end here and makeRiddle turns
    // to another family.
    if (words.empty()) return std::nullopt;
    return joined({word("Anzahl der Buchstaben im Wort "), word(pick(rng, words))});
}

// Each vowel once at most: in "Banane" a pupil may count the vowels written (3) or the different
// ones (2).
bool differentVowels(std::string_view word) {
    std::string seen;
    for (const char c : word) {
        if (!isVowel(c)) continue;
        // Setting this bit turns an ASCII capital into its small letter, so "Uhu" counts as a
        // repeated u and is refused.
        const char lower = static_cast<char>(c | 0x20);
        if (seen.find(lower) != std::string::npos) return false;
        seen += lower;
    }
    return true;
}

std::optional<MadeRiddle> countingVowels(int d, Lcg& rng) {
    std::vector<std::string_view> words;
    // The count must be beyond doubt: no two vowels side by side and no vowel twice. "Igel" serves
    // for 2 and "Tomate" for 3, while "Banane" is refused.
    for (const std::string_view w : kWords)
        if (vowels(w) == d && plainVowels(w) && differentVowels(w)) words.push_back(w);
    if (words.empty()) return std::nullopt;
    return joined({word("Anzahl der Selbstlaute im Wort "), word(pick(rng, words))});
}

// Words whose syllables a first grade claps without doubt, with their number of syllables.
struct Syllables {
    std::string_view word;
    // Entered by hand, not computed, so words with vowel pairs, umlauts or ß may stand in this
    // list.
    int count;
};
constexpr std::array<Syllables, 37> kSyllables = {{
    {"Ball", 1},
    {"Hund", 1},
    {"Baum", 1},
    {"Maus", 1},
    {"Stern", 1},
    {"Apfel", 2},
    {"Katze", 2},
    {"Sonne", 2},
    {"Blume", 2},
    {"Vogel", 2},
    {"Lampe", 2},
    {"Fenster", 2},
    {"Banane", 3},
    {"Tomate", 3},
    {"Elefant", 3},
    {"Giraffe", 3},
    {"Krokodil", 3},
    {"Kamera", 3},
    {"Melone", 3},
    {"Marmelade", 4},
    {"Schokolade", 4},
    {"Regenbogen", 4},
    {"Kindergarten", 4},
    {"Radiergummi", 4},
    {"Lokomotive", 5},
    {"Wassermelone", 5},
    {"Kartoffelsalat", 5},
    {"Apfelsinenbaum", 5},
    {"Tomatensalat", 5},
    {"Eisenbahnwagen", 5},
    {"Telefonnummer", 5},
    {"Geburtstagskuchen", 5},
    {"Fußballweltmeister", 5},
    {"Geburtstagsgeschenk", 5},
    {"Schokoladenkuchen", 6},
    {"Sonnenblumenkerne", 6},
    {"Wassermelonenkern", 6},
}};

std::optional<MadeRiddle> countingSyllables(int d, Lcg& rng) {
    std::vector<std::string_view> words;
    for (const Syllables& w : kSyllables)
        if (w.count == d) words.push_back(w.word);
    // The table ends at six syllables, so 7, 8 and 9 yield nothing.
    if (words.empty()) return std::nullopt;
    return joined({word("Anzahl der Silben im Wort "), word(pick(rng, words))});
}

Piece letter(int position) {
    // Position 1 is A; the result is a letter for 1 to 26.
    const std::string text(1, static_cast<char>('A' + position - 1));
    return {text, text};
}

// A letter's place, or the letters of a stretch with both ends named as counted: "zwischen B und
// H" leaves a pupil unsure whether B and H count.
std::optional<MadeRiddle> alphabet(int d, Lcg& rng) {
    // A stretch of one letter would name the same letter at both ends, so d = 1 asks for the place
    // instead, without drawing.
    if (d < 2 || rng.below(4) == 0)
        return joined({word("Stelle des Buchstabens "), letter(d), word(" im Alphabet")});
    // Ends at 27 - d so that the last letter is Z at most. With d = 4 and a start at 2 the stretch
    // runs from B to E, which are four letters with both ends counted.
    const int first = draw(rng, 1, 27 - d);
    return joined({word("Buchstaben von "), letter(first), word(" bis einschließlich "),
                   letter(first + d - 1), word(" im Alphabet")});
}

// Shared by the three languages. The index into the word list is the number itself, so a list must
// hold 0 to 20 in order. Operands are 1 or more in both forms; the word for zero keeps the
// positions right.
std::optional<MadeRiddle> numberWords(int d, Lcg& rng, std::string_view language,
                                      const std::array<std::string_view, 21>& words) {
    // The language name leads in both versions, but the quotation marks are for the eye and are
    // left out of the spoken text.
    const std::string lead = "auf " + std::string(language) + " „";
    const std::string spokenLead = "auf " + std::string(language) + " ";
    // With d = 7 and a = 3 the English sum is "three + four". For d = 1 there is no such split and
    // the difference follows, for example "nine - eight".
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

Piece degrees(int value) {
    Piece piece = number(value);
    return {piece.text + " Grad", piece.spoken + " Grad"};
}

std::optional<MadeRiddle> temperatures(int d, Lcg& rng) {
    // Starts at 0 or above and adds d, so no minus sign appears. Both directions use the same two
    // values and ask for their distance, which is d.
    const int low = draw(rng, 0, 25);
    if (coin(rng))
        return joined({word("Von "), degrees(low), word(" auf "), degrees(low + d), word(" wird es "), kGap,
                       word(" Grad wärmer")});
    return joined({word("Von "), degrees(low + d), word(" auf "), degrees(low), word(" wird es "), kGap,
                   word(" Grad kälter")});
}

std::optional<MadeRiddle> temperaturesBelowZero(int d, Lcg& rng) {
    if (d < 2) return std::nullopt;
    // The lower value lies between -1 and -(d - 1), so the upper one is positive and the span
    // crosses zero: d = 5 and low = -2 lead to 3. With d = 1 no whole number lies on both sides,
    // hence the early return.
    const int low = -draw(rng, 1, d - 1);
    if (coin(rng))
        return joined({word("Von "), degrees(low), word(" auf "), degrees(low + d), word(" wird es "), kGap,
                       word(" Grad wärmer")});
    return joined({word("Von "), degrees(low + d), word(" auf "), degrees(low), word(" wird es "), kGap,
                   word(" Grad kälter")});
}

std::optional<MadeRiddle> speed(int d, Lcg& rng) {
    // Distance is speed times time, so it divides evenly: 3 hours at d = 8 make 24 km.
    const int hours = draw(rng, 2, 9);
    return joined({word("Kilometer pro Stunde bei "), number(d * hours), word(" km in "), number(hours),
                   word(" Stunden")});
}

std::optional<MadeRiddle> ohmsLaw(int d, Lcg& rng) {
    // The voltage is current times resistance: d = 3 with 4 ohms gives 12 volts.
    const int ohms = draw(rng, 2, 12);
    return joined({word("Stromstärke in Ampere bei "), number(d * ohms), word(" Volt und "), number(ohms),
                   word(" Ohm")});
}

// ---- Kultur ----------------------------------------------------------------------------------------

constexpr std::array<std::string_view, 7> kWeekdays = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                       "Freitag", "Samstag",  "Sonntag"};
// In calendar order, as months finds the month by its place and wraps around with a remainder of
// 12. The weekday list needs its order for the same reason.
constexpr std::array<std::string_view, 12> kMonths = {"Januar",    "Februar", "März",     "April",
                                                      "Mai",       "Juni",    "Juli",     "August",
                                                      "September", "Oktober", "November", "Dezember"};

// "Heute ist Montag. In ... Tagen ist Freitag" counts the days that pass; "Tage von Montag bis
// einschließlich Freitag" the days named, both ends included. A bare "vom Montag bis zum Freitag"
// reads both ways (4 or 5), so neither form says it.
std::optional<MadeRiddle> weekdays(int d, Lcg& rng) {
    // "In 1 Tagen" is no German, and seven days are the catalogue's "Anzahl der Tage einer Woche"
    // in other words.
    if (d < 2 || d > 6) return std::nullopt;
    const std::size_t from = rng.below(7);
    if (coin(rng))
        return joined({word("Tage von "), word(kWeekdays[from]), word(" bis einschließlich "),
                       word(kWeekdays[(from + static_cast<std::size_t>(d) - 1) % 7])});
    return joined({word("Heute ist "), word(kWeekdays[from]), word(". In "), kGap, word(" Tagen ist "),
                   word(kWeekdays[(from + static_cast<std::size_t>(d)) % 7])});
}

// From the beginning of one month to the beginning of another: the months that pass, one reading.
std::optional<MadeRiddle> months(int d, Lcg& rng) {
    // One in four asks for a month's number; the list starts at 0, so the fifth month has index 4.
    if (rng.below(4) == 0)
        return joined({word("Der "), word(kMonths[static_cast<std::size_t>(d - 1)]), word(" ist der "), kGap,
                       word(" Monat des Jahres")});
    const std::size_t from = rng.below(12);
    // Wraps into the next year: three months from the beginning of November lead to the beginning
    // of Februar.
    const std::string_view to = kMonths[(from + static_cast<std::size_t>(d)) % 12];
    return joined({word("Monate von Anfang "), word(kMonths[from]), word(" bis Anfang "), word(to)});
}

// Hours that pass, not the clock's strokes: "vergehen" asks for the span.
std::optional<MadeRiddle> hours(int d, Lcg& rng) {
    // The end is at most 23, so the span does not pass midnight and the difference of the two
    // hours is d.
    const int from = draw(rng, 1, 23 - d);
    return joined({word("Von "), number(from), word(" Uhr bis "), number(from + d), word(" Uhr vergehen "),
                   kGap, word(" Stunden")});
}

std::optional<MadeRiddle> notesAndBars(int d, Lcg& rng) {
    // Indexed by the quarters in a bar. The two empty entries fill the places 0 and 1, which the
    // loop from 2 to 4 does not use.
    static constexpr std::array<std::string_view, 5> kBeats = {"", "", "Zweivierteltakt", "Dreivierteltakt",
                                                               "Viervierteltakt"};
    struct Choice {
        std::string_view notes;
        int beats;  // quarters a bar
        int bars;
    };
    // A bar of n quarters holds 2n eighths and n/2 halves.
    std::vector<Choice> choices;
    // Gathers every bar length and note value for which d notes fill whole bars. For d = 6 these
    // include six eighths in one three-quarter bar and six half notes in three four-quarter bars.
    for (int beats = 2; beats <= 4; ++beats) {
        if (d % beats == 0) choices.push_back({"Viertelnoten", beats, d / beats});
        if (d % (2 * beats) == 0) choices.push_back({"Achtelnoten", beats, d / (2 * beats)});
        // Three quarters hold one and a half half notes, so that bar is left out. In two-quarter
        // time one half note fills a bar, which offers a choice for each digit up to 9.
        if (beats % 2 == 0 && d % (beats / 2) == 0 && d / (beats / 2) <= 9)
            choices.push_back({"Halbe Noten", beats, d / (beats / 2)});
    }
    if (choices.empty()) return std::nullopt;
    const Choice& c = pick(rng, choices);
    return joined({word(c.notes), word(" in "), number(c.bars), word(c.bars == 1 ? " Takt" : " Takten"),
                   word(" im "), word(kBeats[static_cast<std::size_t>(c.beats)])});
}

// Years that pass, counted in centuries or decades; "Jahrhunderte vom Jahr 300 bis zum Jahr 800"
// would also read as the centuries the span touches.
std::optional<MadeRiddle> centuries(int d, Lcg& rng) {
    if (coin(rng)) {
        // The bounds let the span end in the year 2000 at the latest: d = 5 and a draw of 12 run
        // from 1200 to 1700.
        const int from = 100 * draw(rng, 3, 20 - d);
        return joined({word("Vom Jahr "), number(from), word(" bis "), number(from + 100 * d),
                       word(" vergehen "), kGap, word(" Jahrhunderte")});
    }
    // The same in steps of ten, from 1800 on and ending by 2020: d = 4 and a draw of 190 run from
    // 1900 to 1940.
    const int from = 10 * draw(rng, 180, 202 - d);
    return joined({word("Vom Jahr "), number(from), word(" bis "), number(from + 10 * d), word(" vergehen "),
                   kGap, word(" Jahrzehnte")});
}

using R = RiddleTopic;
// Built at the first call and kept until the program ends, so references and pointers into it stay
// valid. The order is the starting point of the shuffle in makeRiddle: moving, adding or removing
// an entry changes the riddles that a given seed produces.
const std::vector<RiddleFamily>& allFamilies() {
    static const std::vector<RiddleFamily> families = {
        {"Plus und Minus bis 20", {1, R::rechnen}, plusMinusTo20},
        {"Ergänzen bis 20", {1, R::rechnen}, fillTo20},
        {"Verdoppeln und Halbieren", {1, R::rechnen}, doublingAndHalving},
        {"Rechengeschichten", {1, R::rechnen}, storyProblems},
        {"Ecken und Seiten von Vielecken", {1, R::geometrie}, cornersOfShapes},
        {"Buchstaben zählen", {1, R::sprache}, countingLetters},
        {"Selbstlaute zählen", {1, R::sprache}, countingVowels},
        {"Silben zählen", {1, R::sprache}, countingSyllables},
        {"Mensch und Tier zählen", {1, R::natur}, bodyCounts},
        {"Tiere in der Gruppe", {1, R::natur}, animalGroups},
        {"Wochentage", {1, R::kultur}, weekdays},
        {"Monate", {1, R::kultur}, months},
        {"Alter", {1, R::kultur}, ages},
        {"Würfeln", {1, R::kultur}, diceSums},
        {"Einmaleins: Teilen", {2, R::rechnen}, timesTableDivision},
        {"Einmaleins: Lücken", {2, R::rechnen}, timesTableGap},
        {"Würfel und Quader", {2, R::geometrie}, cubesAndCuboids},
        {"Kästchen zählen", {2, R::geometrie}, gridSquares},
        {"Alphabet", {2, R::sprache}, alphabet},
        {"Uhrzeit in Stunden", {2, R::kultur}, hours},
        {"Uhrzeit vorwärts und rückwärts", {2, R::kultur}, clockTimes},
        {"Punkt vor Strich", {3, R::rechnen}, pointBeforeLine},
        {"Minus bis 1000", {3, R::rechnen}, minusTo1000},
        {"Klammern", {3, R::rechnen}, brackets},
        {"Teilen mit Rest", {3, R::rechnen}, remainder},
        {"Römische Zahlen bis 20", {3, R::rechnen}, romanTo20},
        {"Umfang", {3, R::geometrie}, perimeter},
        {"Englische Zahlwörter", {3, R::sprache}, englishNumbers},
        {"Beine von Insekten und Spinnen", {3, R::natur}, insectLegs},
        {"Temperaturen", {3, R::natur}, temperatures},
        {"Gegenüberliegende Würfelseiten", {3, R::kultur}, oppositeFaces},
        {"Radius und Durchmesser", {4, R::geometrie}, radiusAndDiameter},
        {"Quadratische Pyramide", {4, R::geometrie}, squarePyramids},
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

// The span views the static table without copying it and so can be kept by the caller.
std::span<const RiddleFamily> riddleFamilies() {
    return allFamilies();
}

std::optional<MadeRiddle> makeRiddle(int digit, const RiddleChoice& choice, Lcg& rng) {
    // Pointers into the static table, so the shuffle moves addresses and leaves the table in its
    // order.
    std::vector<const RiddleFamily*> admitted;
    for (const RiddleFamily& family : allFamilies())
        if (choice.admits(family.level)) admitted.push_back(&family);
    // Families in a drawn order; the first that can make the digit makes the riddle.
    for (std::size_t i = admitted.size(); i > 1; --i)
        std::swap(admitted[i - 1], admitted[rng.below(static_cast<std::uint32_t>(i))]);
    for (const RiddleFamily* family : admitted)
        if (std::optional<MadeRiddle> riddle = family->make(digit, rng)) {
            // The makers do not know their level, so it is filled in here from the table entry.
            riddle->level = family->level;
            return riddle;
        }
    // Reached when the choice admits no family or none of those admitted can make the digit;
    // callers must expect an empty result.
    return std::nullopt;
}
