// The building blocks of the made riddles: a piece as printed and as said, joined into a riddle,
// and the draws of its values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "task/lcg.h"
#include "task/made_riddles.h"

namespace riddle_pieces {

// A piece of a riddle as printed and as said.
struct Piece {
    std::string text;
    std::string spoken;
};

inline Piece word(std::string_view text) {
    return {std::string(text), std::string(text)};
}

inline Piece number(long value) {
    if (value < 0) return {"-" + std::to_string(-value), "minus " + std::to_string(-value)};
    return {std::to_string(value), std::to_string(value)};
}

inline const Piece kGap{"...", "Lücke"};

inline MadeRiddle joined(std::initializer_list<Piece> pieces) {
    MadeRiddle riddle;
    for (const Piece& piece : pieces) {
        riddle.text += piece.text;
        riddle.spoken += piece.spoken;
    }
    return riddle;
}

// A text with a gap, said with the gap as "Lücke".
inline MadeRiddle withGap(const std::string& text) {
    std::string spoken = text;
    if (const std::size_t gap = spoken.find("..."); gap != std::string::npos) spoken.replace(gap, 3, "Lücke");
    return MadeRiddle{text, spoken, {}};
}

// A whole number from `low` to `high`, both included.
inline int draw(Lcg& rng, int low, int high) {
    return low + static_cast<int>(rng.below(static_cast<std::uint32_t>(high - low + 1)));
}

template <typename T>
const T& pick(Lcg& rng, const std::vector<T>& items) {
    return items[rng.below(static_cast<std::uint32_t>(items.size()))];
}

inline bool coin(Lcg& rng) {
    return rng.below(2) == 0;
}

}  // namespace riddle_pieces
