#include "logic/level_bands.h"

#include <array>
#include <cassert>

#include "grid/text.h"
#include "logic/techniques.h"

namespace logic {

namespace {

// sehr leicht: a digit's last place in a unit, found by looking; leicht: a cell's last candidate
// and pointing and claiming, which ask for candidates in mind; mittel: pairs and triples of cells
// or places; schwer: patterns of one digit over several lines (X-Wing to finned X-Wing); sehr
// schwer: wings, the unique rectangle and the finned Swordfish; extrem: colourings, chains and sets.
constexpr std::array<LevelBand, 7> kBands{{
    {"sehr leicht", kLastFreeCell, kHiddenSingleInLine},
    {"leicht", kNakedSingle, kBoxLineReduction},
    {"mittel", kNakedPair, kHiddenTriple},
    {"schwer", kXWing, kFinnedXWing},
    {"sehr schwer", kXYWing, kFinnedSwordfish},
    {"extrem", kSimpleColouring, kForcingChain},
    {"nur mit Probieren", kGuessing, kGuessing},
}};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::span<const LevelBand> levelBands() {
    return kBands;
}

std::span<const LevelBand> namedBands() {
    return std::span<const LevelBand>(kBands).first(kBands.size() - 1);
}

const LevelBand& bandOf(int level) {
    for (const LevelBand& band : kBands)
        if (band.lowest <= level && level <= band.highest) return band;
    assert(false && "a level of the ladder");
    return kBands.front();
}

std::optional<LevelBand> findBand(std::string_view name) {
    name = trimmed(name);
    for (const LevelBand& band : kBands)
        if (equalIgnoringAsciiCase(band.name, name)) return band;
    return std::nullopt;
}

std::string levelWithBand(int level) {
    return std::to_string(level) + " (" + std::string(bandOf(level).name) + ")";
}

std::string bandNameList() {
    std::string list;
    for (const LevelBand& band : kBands)
        list += (list.empty() ? "" : ", ") + std::string(band.name);
    return list;
}

}  // namespace logic
