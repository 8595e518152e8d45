// Code-point helpers for the UTF-8 cell texts: "one character" is one Unicode code point.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Number of code points of a UTF-8 text; each byte of an invalid sequence counts as one character.
std::size_t characterCount(std::string_view text);

// True for a text of exactly one character.
inline bool isSingleCharacter(std::string_view text) {
    return characterCount(text) == 1;
}

// A counted cell holds exactly one character other than a blank: a player's entry.
inline bool isCountedCell(std::string_view text) {
    return text != " " && isSingleCharacter(text);
}

// The text without its leading and trailing characters with codes 0 to 32.
std::string_view trimControl(std::string_view text);
std::string_view trimControlLeft(std::string_view text);

// Whether two texts are equal but for the case of ASCII letters ("Mittel" and "mittel").
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// A text read as a whole number the strict way: optional sign and decimal digits, nothing else,
// within 32 bits. Returns nothing where the text is no whole number.
std::optional<long> toWholeNumber(std::string_view text);

// The error text of a failed strict conversion, as the error box shows it.
std::string notAWholeNumberMessage(std::string_view text);
