#include "speech/spoken_riddle.h"

#include <array>
#include <cctype>

#include "grid/cell_grid.h"
#include "grid/german_numbers.h"
#include "speech/ear_text.h"
#include "speech/foreign_words.h"

namespace {

struct Spelling {
    std::string_view sign;
    std::string_view words;  // with blanks around, where the sign stands between operands
};

// Signs said the same wherever they stand; longest first where one begins another.
constexpr std::array<Spelling, 12> kSpellings{{
    {"\xC2\xB2", " hoch 2 "},          // ²
    {"\xC2\xB3", " hoch 3 "},          // ³
    {"\xC2\xB7", " mal "},             // ·
    {"\xC2\xB0", " Grad "},            // °
    {"\xE2\x88\x9A", " Wurzel aus "},  // √
    {"\xE2\x88\x92", " minus "},       // the minus sign
    {"^", " hoch "},
    {"+", " plus "},
    {"*", " mal "},
    {"=", " gleich "},
    {"%", " Prozent "},
    {"PI", " Pi "},
}};

// Units of area and volume ("cm²"): said as their names, not as a power of a unit.
struct PoweredUnit {
    std::string_view unit;
    std::string_view name;
};
constexpr std::array<PoweredUnit, 4> kPoweredUnits{
    {{"mm", "millimeter"}, {"cm", "zentimeter"}, {"dm", "dezimeter"}, {"km", "kilometer"}}};

// The angle functions a voice would say as English syllables ("sin"), with their German names.
constexpr std::array<Spelling, 3> kAngleFunctions{{{"sin", "Sinus"}, {"cos", "Kosinus"}, {"tan", "Tangens"}}};

// Opening and closing quote marks of every kind, in UTF-8.
constexpr std::array<std::string_view, 8> kQuotes{"\xE2\x80\x9E", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xC2\xAB",
                                                  "\xC2\xBB",     "\xE2\x80\x9A", "\xE2\x80\x98", "\""};

bool isLetter(char c) {
    // Bytes of multi-byte characters (umlauts) count as letters.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

std::size_t quoteAt(std::string_view text) {
    for (const std::string_view quote : kQuotes)
        if (text.starts_with(quote)) return quote.size();
    return 0;
}

// Words appended with single blanks between them.
void appendWords(std::string& spoken, std::string_view words) {
    for (const char c : words) {
        if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
        spoken += c;
    }
}

// A pause: a comma after the last word, then `words` and a comma where any are given.
void appendPause(std::string& spoken, std::string_view words = {}) {
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    if (!spoken.empty() && spoken.back() != ',') spoken += ',';
    spoken += ' ';
    if (words.empty()) return;
    spoken += words;
    spoken += ", ";
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end;
}

// "0,5": a decimal comma at `at`, not a pause.
bool isDigitAfterComma(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == ',' && isDigit(text[at + 1]);
}

char previousNonBlank(std::string_view text, std::size_t at) {
    while (at > 0)
        if (text[--at] != ' ') return text[at];
    return '\0';
}

char nextNonBlank(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at < text.size() ? text[at] : '\0';
}

bool restIsBlank(std::string_view text, std::size_t at) {
    return nextNonBlank(text, at) == '\0';
}

bool isOperatorSign(char c) {
    return std::string_view("+-*/:^=|").find(c) != std::string_view::npos;
}

// The position of the bracket that closes the one at `open`, or npos.
std::size_t closingBracket(std::string_view text, std::size_t open, char opening, char closing) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// A bracket at the riddle's end around words only ("(Farm der Tiere)", "(gekürzt)") is a note,
// not a part of a calculation: it is said after a pause, without "Klammer". A term ("/ (ab)") is
// no note.
bool isNote(std::string_view text, std::size_t open, std::size_t close) {
    if (close == std::string_view::npos || !restIsBlank(text, close + 1)) return false;
    if (open > 0 && text[open - 1] != ' ') return false;
    if (isOperatorSign(previousNonBlank(text, open))) return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    for (const char c : inside)
        if (isOperatorSign(c) || c == '(') return false;
    // "²", "³", "·" and "√" begin with these bytes.
    return inside.find("\xC2\xB2") == std::string_view::npos &&
           inside.find("\xC2\xB3") == std::string_view::npos &&
           inside.find("\xC2\xB7") == std::string_view::npos &&
           inside.find("\xE2\x88\x9A") == std::string_view::npos;
}

// "auf Englisch „one“": the quoted word as a German voice says it right.
std::string withForeignWordsSpoken(std::string_view riddle) {
    constexpr std::string_view kOpen = "\xE2\x80\x9E", kClose = "\xE2\x80\x9C";  // „ “
    std::string text(riddle);
    for (std::size_t at = text.find("auf "); at != std::string::npos; at = text.find("auf ", at + 1)) {
        const std::size_t language = at + 4;
        const std::size_t blank = text.find(' ', language);
        if (blank == std::string::npos || !isUpper(text[language])) continue;
        const std::string name = text.substr(language, blank - language);
        if (!name.ends_with("isch") && name != "Latein") continue;
        if (text.compare(blank + 1, kOpen.size(), kOpen) != 0) continue;
        const std::size_t wordStart = blank + 1 + kOpen.size();
        const std::size_t wordEnd = text.find(kClose, wordStart);
        if (wordEnd == std::string::npos) continue;
        const std::string word = text.substr(wordStart, wordEnd - wordStart);
        text.replace(blank + 1, wordEnd + kClose.size() - blank - 1, foreignWordForTheEar(name, word));
    }
    return text;
}

// A word of Roman signs as the one numeral it spells ("XII", "IX"), or nothing for any other word
// ("VX", "IIII", "Mio").
bool isRomanNumeral(std::string_view word) {
    static constexpr std::pair<int, std::string_view> kSigns[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (word.empty() || word.size() > 15) return false;
    int value = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::size_t sign = std::string_view("IVXLCDM").find(word[i]);
        if (sign == std::string_view::npos) return false;
        static constexpr int kWorth[] = {1, 5, 10, 50, 100, 500, 1000};
        const int worth = kWorth[sign];
        const std::size_t next = i + 1 < word.size() ? std::string_view("IVXLCDM").find(word[i + 1]) : 0;
        value +=
            i + 1 < word.size() && next != std::string_view::npos && kWorth[next] > worth ? -worth : worth;
    }
    std::string canonical;
    for (const auto& [worth, signs] : kSigns)
        for (; value >= worth; value -= worth)
            canonical += signs;
    return canonical == word;
}

bool isWordCharacter(char c) {
    return isLetter(c) || isDigit(c);
}

// Roman numerals sign by sign, "XII" as "X I I": a voice reads a numeral as its value ("römisch
// zwölf"), which gives the riddle's answer away. A riddle that does not say so itself is told first
// that its letters are Roman signs.
std::string withRomanNumeralsSpelt(std::string_view riddle) {
    std::string text;
    bool spelt = false;
    for (std::size_t at = 0; at < riddle.size();) {
        std::size_t end = at;
        while (end < riddle.size() && isWordCharacter(riddle[end]))
            ++end;
        if (end == at) {
            text += riddle[at++];
            continue;
        }
        const std::string_view word = riddle.substr(at, end - at);
        if (isRomanNumeral(word)) {
            for (std::size_t i = 0; i < word.size(); ++i)
                text += (i == 0 ? "" : " ") + std::string(1, word[i]);
            spelt = true;
        } else {
            text += word;
        }
        at = end;
    }
    if (spelt && riddle.find("römisch") == std::string_view::npos) return "Römische Zeichen, " + text;
    return text;
}

// "(ab)": the product of the variables a and b, which a voice would read as the word "ab".
std::string withProductsSpelt(std::string_view riddle) {
    std::string text(riddle);
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && std::islower(static_cast<unsigned char>(text[end])))
            ++end;
        const std::size_t letters = end - open - 1;
        if (end >= text.size() || text[end] != ')' || letters < 2 || letters > 3) continue;
        std::string product;
        for (std::size_t i = open + 1; i < end; ++i)
            product += (i == open + 1 ? "" : " \xC2\xB7 ") + std::string(1, text[i]);
        text.replace(open + 1, letters, product);
    }
    return text;
}

// Riddles that need the picture to be solved, said so that the ear can solve them as well.
constexpr std::pair<std::string_view, std::string_view> kSaidWithoutThePicture[] = {
    {"Unendlich um 90\xC2\xB0 gedreht",
     "Das Zeichen für Unendlich, zwei nebeneinander liegende Schleifen, um 90 Grad gedreht"},
};

// The base of the numbers a riddle writes in another system: 2 for "Dualzahl", "Binärzahl",
// "Dualsystem", 3 for "Ternärsystem", 10 else.
int numberBase(std::string_view riddle) {
    if (riddle.find("Dual") != std::string_view::npos || riddle.find("inär") != std::string_view::npos)
        return 2;
    if (riddle.find("Ternär") != std::string_view::npos) return 3;
    return 10;
}

class RiddleReader {
public:
    explicit RiddleReader(std::string_view text) : text_(text), base_(numberBase(text)) {}

    std::string read() {
        while (at_ < text_.size())
            readNext();
        return forTheEar(spoken_);
    }

private:
    void readNext() {
        const std::string_view rest = text_.substr(at_);
        const char c = rest[0];
        if (const std::size_t quote = quoteAt(rest)) return skip(quote);
        if (isDigit(c)) return readNumber();
        if (isLetter(c) && (at_ == 0 || !isLetter(text_[at_ - 1]))) {
            if (readPoweredUnit(rest) || readAngleFunction(rest)) return;
        }
        switch (c) {
            case '-': {
                // A hyphen joins two words ("Fibonacci-Zahl"); anywhere else it is a minus.
                const bool hyphen =
                    at_ > 0 && isLetter(text_[at_ - 1]) && rest.size() > 1 && isUpper(rest[1]);
                return say(hyphen ? "-" : " minus ", 1, false);
            }
            case '|':
                return readBar();
            case '(':
                return openBracket();
            case ')':
                return closeBracket();
            case '[':
                return openInterval();
            case ']': {
                const bool interval = intervalOpen_;
                intervalOpen_ = false;
                return say(interval ? ", Grenzen eingeschlossen " : " ", 1, true);
            }
            case ';':
                if (intervalOpen_) return say(" bis ", 1, false);
                appendPause(spoken_);
                return skip(1);
            case ':':
                return readColon();
            case '/':
                return say(" geteilt durch ", 1, false);
            case '!':
                return readExclamation();
            case '.':
                if (rest.starts_with("...")) return readGap();
                break;
            default:
                break;
        }
        for (const Spelling& spelling : kSpellings) {
            // "PI" is a word of its own, not the start of "PIN".
            if (spelling.sign == "PI" && rest.size() > 2 && isLetter(rest[2])) continue;
            if (rest.starts_with(spelling.sign)) {
                const bool endsOperand =
                    spelling.sign == "PI" || spelling.sign == "\xC2\xB2" || spelling.sign == "\xC2\xB3";
                return say(spelling.words, spelling.sign.size(), endsOperand);
            }
        }
        appendWords(spoken_, rest.substr(0, 1));
        if (c != ' ') afterOperand_ = isLetter(c) || c == '.' || c == ',';
        ++at_;
    }

    void say(std::string_view words, std::size_t signLength, bool endsOperand) {
        appendWords(spoken_, words);
        afterOperand_ = endsOperand;
        at_ += signLength;
    }

    void skip(std::size_t length) { at_ += length; }

    // "cm²" is "Quadratzentimeter", "m³" "Kubikmeter".
    bool readPoweredUnit(std::string_view rest) {
        for (const PoweredUnit& unit : kPoweredUnits) {
            for (const auto& [sign, prefix] : {std::pair{std::string_view("\xC2\xB2"), "Quadrat"},
                                               std::pair{std::string_view("\xC2\xB3"), "Kubik"}}) {
                for (const std::string_view written : {unit.unit, unit.unit.substr(1)}) {
                    if (!rest.starts_with(written) || rest.substr(written.size()).substr(0, 2) != sign)
                        continue;
                    const std::string name =
                        std::string(prefix) + std::string(written.size() == 1 ? "meter" : unit.name);
                    say(" " + name + " ", written.size() + sign.size(), true);
                    return true;
                }
            }
        }
        return false;
    }

    // "4 sin 30°" is "4 mal Sinus von 30 Grad", "sin² x" "Sinus Quadrat von x".
    bool readAngleFunction(std::string_view rest) {
        for (const Spelling& function : kAngleFunctions) {
            if (!rest.starts_with(function.sign)) continue;
            std::size_t length = function.sign.size();
            const bool squared = rest.substr(length).starts_with("\xC2\xB2");
            if (squared) length += 2;
            if (length < rest.size() && rest[length] != ' ' && !isDigit(rest[length])) continue;
            std::string words = afterOperand_ ? " mal " : " ";
            words += std::string(function.words) + (squared ? " Quadrat von " : " von ");
            say(words, length, false);
            return true;
        }
        return false;
    }

    // A number: a fraction "1/3" in words, a number of another base digit by digit, else as written.
    void readNumber() {
        const std::size_t end = digitsFrom(text_, at_);
        const std::string_view digits = text_.substr(at_, end - at_);
        const bool standsAlone = at_ == 0 || (!isLetter(text_[at_ - 1]) && text_[at_ - 1] != ',');
        const bool decimal =
            end < text_.size() && text_[end] == ',' && end + 1 < text_.size() && isDigit(text_[end + 1]);
        if (standsAlone && end + 1 < text_.size() && text_[end] == '/' && isDigit(text_[end + 1])) {
            const std::size_t denominatorEnd = digitsFrom(text_, end + 1);
            const bool whole = denominatorEnd == text_.size() || (!isLetter(text_[denominatorEnd]) &&
                                                                  !isDigitAfterComma(text_, denominatorEnd));
            const std::optional<std::string> words =
                whole && digits.size() <= 3 && denominatorEnd - end - 1 <= 3
                    ? fractionWords(std::stoi(std::string(digits)),
                                    std::stoi(std::string(text_.substr(end + 1, denominatorEnd - end - 1))))
                    : std::nullopt;
            if (words) return say(" " + *words + " ", denominatorEnd - at_, true);
        }
        if (base_ != 10 && standsAlone && !decimal && fitsBase(digits)) {
            std::string words = " ";
            for (const char digit : digits)
                words += digitWord(digit - '0') + ' ';
            return say(words, digits.size(), true);
        }
        appendWords(spoken_, digits);
        afterOperand_ = true;
        at_ = end;
        if (decimal) {
            // "0,09" is "0 Komma 0 9": the places one by one, as a German voice says them.
            const std::size_t placesEnd = digitsFrom(text_, end + 1);
            std::string words = " Komma ";
            for (const char place : text_.substr(end + 1, placesEnd - end - 1))
                words += std::string(1, place) + ' ';
            return say(words, placesEnd - end, true);
        }
        // "3x" is three times x, not "dreimal".
        if (standsAlone) {
            if (const std::size_t letters = variablesAt(text_.substr(end))) {
                std::string words = " ";
                for (const char variable : text_.substr(end, letters))
                    words += std::string(1, variable) + ' ';
                say(words, letters, true);
            }
        }
    }

    // How many letters of variables ("xy") stand right after a number without a blank, with no
    // more of a word after them; 0 where none do.
    static std::size_t variablesAt(std::string_view rest) {
        std::size_t letters = 0;
        while (letters < rest.size() && (rest[letters] == 'x' || rest[letters] == 'y'))
            ++letters;
        return letters < rest.size() && isLetter(rest[letters]) ? 0 : letters;
    }

    bool fitsBase(std::string_view digits) const {
        for (const char digit : digits)
            if (digit - '0' >= base_) return false;
        return true;
    }

    // After an operand a bar closes an absolute value, elsewhere it opens one. Its end is said
    // where more of the calculation follows it.
    void readBar() {
        if (!afterOperand_ || openBars_ == 0) {
            ++openBars_;
            return say(" Betrag von ", 1, false);
        }
        --openBars_;
        if (!restIsBlank(text_, at_ + 1)) appendPause(spoken_, "Ende Betrag");
        afterOperand_ = true;
        ++at_;
    }

    void openBracket() {
        const bool note = isNote(text_, at_, closingBracket(text_, at_, '(', ')'));
        notes_.push_back(note);
        if (note) {
            appendPause(spoken_);
            return skip(1);
        }
        say(" Klammer auf ", 1, false);
    }

    void closeBracket() {
        const bool note = !notes_.empty() && notes_.back();
        if (!notes_.empty()) notes_.pop_back();
        if (note) return skip(1);
        say(" Klammer zu ", 1, true);
    }

    // "[-2; 5]": the closed interval from -2 to 5.
    void openInterval() {
        const std::size_t close = closingBracket(text_, at_, '[', ']');
        intervalOpen_ = close != std::string_view::npos &&
                        text_.substr(at_, close - at_).find(';') != std::string_view::npos;
        say(intervalOpen_ ? " von " : " ", 1, false);
    }

    // A colon divides ("345 : 69", "LX : XII") unless text follows it ("sagt zur ...: „Schöner“").
    void readColon() {
        const char next = nextNonBlank(text_, at_ + 1);
        if (isDigit(next) || next == '(' || next == '|' || isUpper(next))
            return say(" geteilt durch ", 1, false);
        appendPause(spoken_);
        skip(1);
    }

    // "5!" is the factorial; an exclamation in a text ("Schöner Gürtel!") is not said.
    void readExclamation() {
        const char before = previousNonBlank(text_, at_);
        if (isDigit(before) || before == ')') return say(" Fakultät ", 1, true);
        skip(1);
    }

    // "..." continues a sum after a plus ("1 + 2 + ... + 10", "0,9 + 0,09 + ...") or leaves a gap
    // to be filled, in a text or a calculation ("12 - ... = 7", "... + 2 = 3").
    void readGap() {
        const char before = previousNonBlank(text_, at_), after = nextNonBlank(text_, at_ + 3);
        const bool series = before == '+' && (after == '+' || after == ')' || after == '\0');
        say(series ? " und so weiter " : " Lücke ", 3, true);
    }

    std::string_view text_;
    int base_;
    std::size_t at_ = 0;
    std::string spoken_;
    bool afterOperand_ = false;
    int openBars_ = 0;
    bool intervalOpen_ = false;
    std::vector<bool> notes_;
};

}  // namespace

std::string spokenRiddle(std::string_view riddle) {
    for (const auto& [written, said] : kSaidWithoutThePicture)
        if (riddle == written) return std::string(said);
    const std::string text = withProductsSpelt(withForeignWordsSpoken(withRomanNumeralsSpelt(riddle)));
    return RiddleReader(text).read();
}

std::string spokenRiddleLine(std::string_view line) {
    constexpr std::string_view kSeparator = " : ";
    const bool cellLine = line.size() > 2 + kSeparator.size() && line[0] >= 'A' && line[0] <= 'I' &&
                          line[1] >= '1' && line[1] <= '9' && line.substr(2, kSeparator.size()) == kSeparator;
    if (!cellLine) return forTheEar(line);
    return std::string(line.substr(0, 2)) + ", " + spokenRiddle(line.substr(2 + kSeparator.size()));
}

std::optional<std::string> riddleOfCell(const std::vector<std::string>& riddleLines, int column, int row) {
    const std::string prefix = cellLabel(column, row) + " : ";
    for (const std::string& line : riddleLines)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return std::nullopt;
}
