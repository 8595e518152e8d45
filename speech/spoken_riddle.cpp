#include "speech/spoken_riddle.h"

#include <array>
#include <cctype>

#include "grid/cell_grid.h"

namespace {

struct Spelling {
    std::string_view sign;
    std::string_view words;  // with blanks around, where the sign stands between operands
};

// Longest signs first where one begins another.
constexpr std::array<Spelling, 18> kSpellings{{
    {"...", " und so weiter "},
    {"\xC2\xB2", " hoch 2 "},          // ²
    {"\xC2\xB3", " hoch 3 "},          // ³
    {"\xC2\xB7", " mal "},             // ·
    {"\xC2\xB0", " Grad "},            // °
    {"\xE2\x88\x9A", " Wurzel aus "},  // √
    {"^", " hoch "},
    {"+", " plus "},
    {"*", " mal "},
    {"/", " geteilt durch "},
    {":", " geteilt durch "},
    {"=", " gleich "},
    {"%", " Prozent "},
    {"!", " Fakultät "},
    {"(", " Klammer auf "},
    {")", " Klammer zu "},
    {"PI", " Pi "},
    {"\xE2\x88\x92", " minus "},  // the minus sign
}};

bool isLetter(char c) {
    // Bytes of multi-byte characters (umlauts) count as letters.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

void appendWords(std::string& spoken, std::string_view words) {
    for (const char c : words) {
        if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
        spoken += c;
    }
}

// After an operand a bar closes an absolute value, elsewhere it opens one; "²", ")" and "!" end
// operands, operators and "(" do not.
bool endsOperand(std::string_view sign) {
    return sign == "\xC2\xB2" || sign == "\xC2\xB3" || sign == ")" || sign == "!" || sign == "PI" ||
           sign == "...";
}

}  // namespace

std::string spokenRiddle(std::string_view riddle) {
    std::string spoken;
    bool afterOperand = false;
    for (std::size_t i = 0; i < riddle.size();) {
        const std::string_view rest = riddle.substr(i);
        const char c = rest[0];
        if (c == '-') {
            // A hyphen joins two words ("Fibonacci-Zahl"); anywhere else it is a minus.
            const bool hyphen = i > 0 && isLetter(riddle[i - 1]) && rest.size() > 1 && isUpper(rest[1]);
            appendWords(spoken, hyphen ? "-" : " minus ");
            afterOperand = false;
            ++i;
            continue;
        }
        if (c == '|') {
            // The closing bar is not said: the ear hears where the value ends from the pause.
            if (!afterOperand) appendWords(spoken, " Betrag von ");
            ++i;
            continue;
        }
        const Spelling* spelt = nullptr;
        for (const Spelling& spelling : kSpellings) {
            // "PI" is a word of its own, not the start of "PIN".
            if (spelling.sign == "PI" && rest.size() > 2 && isLetter(rest[2])) continue;
            if (rest.starts_with(spelling.sign)) {
                spelt = &spelling;
                break;
            }
        }
        if (spelt) {
            appendWords(spoken, spelt->words);
            afterOperand = endsOperand(spelt->sign);
            i += spelt->sign.size();
            continue;
        }
        appendWords(spoken, rest.substr(0, 1));
        if (c != ' ') afterOperand = std::isalnum(static_cast<unsigned char>(c)) || isLetter(c);
        ++i;
    }
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    return spoken;
}

std::optional<std::string> riddleOfCell(const std::vector<std::string>& riddleLines, int column, int row) {
    const std::string prefix = cellLabel(column, row) + " : ";
    for (const std::string& line : riddleLines)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return std::nullopt;
}
