// The code of a worksheet set: every choice that shapes which tasks a set holds, in one short
// text printed on each page, so the same set can be made again from the paper
// (quadrelo-sheets --satz CODE, or the window's field "Satz").
//
//   CODE  = SEED "/" COUNT { "/" FIELD }      e.g. "7/28", "2026/28/S3-9/R12"
//   FIELD = one tag letter and its value, each tag at most once, in any order on reading
//           (the letter in either case), written in the order of the list below:
//     S<a>-<b> or S<a>  only tasks rated a to b (as --stufe)
//     R<n>              at most n givens of each task as riddles (as --raetsel)
//     K<k> or K<a>-<b>  riddles for a class of grade k, or a group of grades a to b (as --klasse)
//     T<t>+<t>…         riddles of these topics only (as --themen): "Trechnen+geometrie"
//     F<fr|la|es>       the class's second language (as --sprache): French, Latin or Spanish
//     E<hex>            the fingerprint of the class's own riddles (as --eigene): six hex digits
// A field left out stands for the choice's default, so a set made without options has the
// shortest code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "task/riddle_grades.h"

struct SetChoices {
    std::uint32_t seed = 0;
    std::uint32_t count = 0;
    int lowestLevel = 0;  // only tasks rated from lowestLevel to highestLevel; 0 and 0 for all
    int highestLevel = 0;
    int riddlesPerTask = 0;  // at most this many givens as riddles, the others printed; 0 for all
    RiddleChoice riddles;    // riddles by grade and topics; every riddle by default
    // The fingerprint of the class's own riddles (task/own_riddles.h) the set was made with; empty
    // for none. A code carries it, so the set is made again only with the same file.
    std::string ownRiddles;

    bool operator==(const SetChoices&) const = default;
};

// Limits a code's values must keep, those of the command line's options.
inline constexpr std::uint32_t kLargestCount = 100000;
inline constexpr int kMostRiddles = 81;

std::string setCode(const SetChoices& choices);

// The choices a code stands for; nothing, with the reason in German in `why`, for a text that is
// no code. `topLevel` is the highest level there is. Whether a level range holds tasks at all is
// the caller's question.
std::optional<SetChoices> readSetCode(std::string_view code, int topLevel, std::string* why = nullptr);
