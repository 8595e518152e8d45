// The finned fish: an X-Wing or Swordfish whose base lines hold the digit in a few more cells (the
// fins), all in one box. Either a fin holds the digit, or the fish stands; the cells of the fins' box
// in the cover lines, outside the base lines, lose the digit either way.
#include <bit>

#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

// A line's places (bit k: its k-th cell) of one digit.
std::uint16_t linePlaces(const LogicGrid& grid, int unit, int digit) {
    std::uint16_t places = 0;
    for (int k = 0; k < 9; ++k)
        places |= static_cast<std::uint16_t>((grid.candidates[kUnitCells[unit][k]] >> digit & 1u) << k);
    return places;
}

}  // namespace

bool findFinnedFish(const LogicGrid& grid, int size, const FindingSink& sink, DigitMask digits) {
    bool found = false;
    Finding finding;
    const int level = size == 2 ? kFinnedXWing : kFinnedSwordfish;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(digits >> digit & 1u)) continue;
        for (const int firstBase : {kFirstRowUnit, kFirstColumnUnit}) {
            const int firstCover = firstBase == kFirstRowUnit ? kFirstColumnUnit : kFirstRowUnit;
            std::array<std::uint16_t, 9> places{};
            std::array<int, 9> lines{};
            int count = 0;
            for (int line = 0; line < 9; ++line) {
                places[line] = linePlaces(grid, firstBase + line, digit);
                const int held = placeCount(places[line]);
                if (held >= 1 && held <= size + 3) lines[count++] = line;
            }
            // One choice of `size` base lines; true when the sink wants no more.
            const auto tryBase = [&](const std::array<int, 3>& base) {
                std::uint16_t all = 0;
                for (int i = 0; i < size; ++i)
                    all |= places[base[i]];
                const int spread = placeCount(all);
                if (spread <= size || spread > size + 3) return false;
                for (int band = 0; band < 3; ++band) {
                    const auto bandMask = static_cast<std::uint16_t>(0x7u << (3 * band));
                    const auto outside = static_cast<std::uint16_t>(all & ~bandMask);
                    const auto inside = static_cast<std::uint16_t>(all & bandMask);
                    if (placeCount(outside) > size) continue;
                    // The cover lines inside the band: a part of `inside`; the rest hold the fins.
                    for (unsigned chosen = inside; chosen != 0; chosen = (chosen - 1) & inside) {
                        const auto fins = static_cast<std::uint16_t>(inside & ~chosen);
                        const auto cover = static_cast<std::uint16_t>(outside | chosen);
                        if (fins == 0 || placeCount(cover) != size) continue;
                        // The fins share a box when their base lines lie in one band.
                        int finBand = -1;
                        bool oneBox = true;
                        for (int i = 0; i < size; ++i)
                            if (places[base[i]] & fins) {
                                oneBox &= finBand < 0 || finBand == base[i] / 3;
                                finBand = base[i] / 3;
                            }
                        if (!oneBox) continue;
                        // Most fins leave nothing to remove: told by the masks before a finding is built.
                        bool removes = false;
                        for (int line = 3 * finBand; line < 3 * finBand + 3; ++line)
                            removes |= line != base[0] && line != base[1] && line != base[2] &&
                                       (places[line] & chosen) != 0;
                        if (!removes) continue;
                        finding.clear(level, digit, DigitSet::bit(digit));
                        for (int i = 0; i < size; ++i)
                            finding.units.push_back(firstBase + base[i]);
                        for (int k = 0; k < 9; ++k)
                            if (cover >> k & 1u) finding.units.push_back(firstCover + k);
                        // The body first, then the fins.
                        for (const unsigned finCells : {0u, 1u})
                            for (int i = 0; i < size; ++i)
                                for (int k = 0; k < 9; ++k)
                                    if ((places[base[i]] >> k & 1u) && (fins >> k & 1u) == finCells) {
                                        finding.cells.push_back(kUnitCells[firstBase + base[i]][k]);
                                        if (finCells) finding.part(finding.cells.back(), PartRole::fin);
                                    }
                        for (int line = 3 * finBand; line < 3 * finBand + 3; ++line) {
                            if (line == base[0] || line == base[1] || line == base[2]) continue;
                            for (int k = 0; k < 9; ++k)
                                if (chosen >> k & 1u)
                                    finding.remove(grid, kUnitCells[firstBase + line][k],
                                                   DigitSet::bit(digit));
                        }
                        if (offer(finding, sink, found)) return true;
                    }
                }
                return false;
            };
            // Base lines spread over more than size + 3 cover lines make no finned fish: told apart
            // before the last line is chosen.
            for (int a = 0; a < count; ++a)
                for (int b = a + 1; b < count; ++b) {
                    if (placeCount(static_cast<std::uint16_t>(places[lines[a]] | places[lines[b]])) >
                        size + 3)
                        continue;
                    if (size == 2 && tryBase({lines[a], lines[b], -1})) return true;
                    for (int c = b + 1; size == 3 && c < count; ++c)
                        if (tryBase({lines[a], lines[b], lines[c]})) return true;
                }
        }
    }
    return found;
}

}  // namespace logic
