#include "grid/german_numbers.h"

#include <array>

namespace {

constexpr std::array<const char*, 20> kSmall{"null",     "eins",     "zwei",     "drei",     "vier",
                                             "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                             "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                             "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<const char*, 10> kTens{"",        "",        "zwanzig", "dreißig", "vierzig",
                                            "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// Below 100, "eins" shortened to "ein" where a word follows ("einundzwanzig").
std::string belowHundred(int number) {
    if (number < 20) return kSmall[static_cast<std::size_t>(number)];
    const int units = number % 10;
    const std::string tens = kTens[static_cast<std::size_t>(number / 10)];
    if (units == 0) return tens;
    return (units == 1 ? std::string("ein") : std::string(kSmall[static_cast<std::size_t>(units)])) + "und" +
           tens;
}

std::string capitalised(std::string word) {
    // The words start with an ASCII letter.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

}  // namespace

std::optional<std::string> numberWord(int number) {
    if (number < 0 || number > 999) return std::nullopt;
    if (number < 100) return belowHundred(number);
    const int hundreds = number / 100, rest = number % 100;
    std::string word = (hundreds == 1 ? std::string() : belowHundred(hundreds)) + "hundert";
    if (rest > 0) word += belowHundred(rest);
    return word;
}

std::string fractionNoun(int numerator, int denominator) {
    if (denominator == 1) return numerator == 1 ? "Ganzes" : "Ganze";
    if (denominator == 2) return numerator == 1 ? "Halb" : "Halbe";
    switch (denominator) {
        case 3:
            return "Drittel";
        case 7:
            return "Siebtel";
        case 8:
            return "Achtel";
        default:
            break;
    }
    const std::string word = *numberWord(denominator);
    return capitalised(word) + (denominator < 20 ? "tel" : "stel");
}

std::optional<std::string> fractionWords(int numerator, int denominator) {
    if (numerator < 0 || numerator > 999 || denominator < 1 || denominator > 999) return std::nullopt;
    const std::string count = numerator == 1 ? std::string("ein") : *numberWord(numerator);
    return count + ' ' + fractionNoun(numerator, denominator);
}

std::string digitWord(int digit) {
    return kSmall[static_cast<std::size_t>(digit % 10)];
}
