// A class's own riddles, from a text file the teacher writes: one riddle a line, its digit first,
// then ";" or a tab, then the text ("7; Anzahl der Zwerge bei Schneewittchen"). Empty lines and
// lines starting with "#" are skipped. A task hides the givens of a digit behind the file's riddles
// of that digit first; the program's riddles fill the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OwnRiddle {
    int digit = 0;  // 1 to 9: the answer
    std::string text;
};

struct OwnRiddles {
    std::vector<OwnRiddle> riddles;  // in the file's order
    std::string fingerprint;         // six hexadecimal digits for the set code

    // The riddles of one digit, in the file's order.
    std::vector<const OwnRiddle*> ofDigit(int digit) const;
};

// The longest riddle text a file may hold, in characters: as long as the longest of the program's
// own riddles, so a class's riddle fits the worksheet's list as every other riddle does.
inline constexpr std::size_t kLongestOwnRiddle = 56;

struct OwnRiddlesRead {
    std::optional<OwnRiddles> riddles;
    std::string error;  // in German, naming the line: "Zeile 4: …"; set when riddles is not
};

// Reads a file's content.
OwnRiddlesRead readOwnRiddles(std::string_view content);

// The fingerprint of a file's riddles: the same riddles give the same one, whatever the comments,
// empty lines, blanks around the fields or line ends.
std::string ownRiddlesFingerprint(const std::vector<OwnRiddle>& riddles);
