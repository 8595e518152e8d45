#include "logic/techniques.h"

#include <bit>
#include <utility>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"

namespace logic {

namespace {

// The cells of a unit, by their places 0 to 8 in it, that hold each digit as a candidate.
using PlaceMasks = std::array<std::uint16_t, 10>;

// Without a branch per candidate: the compiler turns the fixed loops into wide bit operations.
PlaceMasks candidatePlaces(const LogicGrid& grid, int unit) {
    std::array<unsigned, 9> candidates;
    for (int k = 0; k < 9; ++k)
        candidates[k] = grid.candidates[kUnitCells[unit][k]];
    PlaceMasks places{};
    for (int digit = 1; digit <= 9; ++digit) {
        unsigned mask = 0;
        for (int k = 0; k < 9; ++k)
            mask |= (candidates[k] >> digit & 1u) << k;
        places[digit] = static_cast<std::uint16_t>(mask);
    }
    return places;
}

// The places of `unit`, read again only when its cells changed since the memo last read them. A
// memo that never read a unit holds no candidates and no places for it, which agree.
PlaceMasks candidatePlaces(const LogicGrid& grid, int unit, ReductionMemo* memo) {
    if (memo == nullptr) return candidatePlaces(grid, unit);
    auto& readFrom = memo->placesReadFrom[unit];
    bool same = true;
    for (int k = 0; k < 9; ++k)
        same &= grid.candidates[kUnitCells[unit][k]] == readFrom[k];
    if (!same) {
        for (int k = 0; k < 9; ++k)
            readFrom[k] = grid.candidates[kUnitCells[unit][k]];
        memo->places[unit] = candidatePlaces(grid, unit);
    }
    return memo->places[unit];
}

bool inUnit(int cell, int unit) {
    const auto& units = kCellUnits[cell];
    return units[0] == unit || units[1] == unit || units[2] == unit;
}

bool removeCandidates(LogicGrid& grid, int cell, DigitMask digits) {
    const DigitMask before = grid.candidates[cell];
    grid.candidates[cell] = static_cast<DigitMask>(before & ~digits);
    return grid.candidates[cell] != before;
}

// Notes `digits` for removal from the cells of `unit` outside the units `keepA` and `keepB`.
void removeFromUnitOutside(const LogicGrid& grid, Finding& finding, int unit, DigitMask digits, int keepA,
                           int keepB) {
    for (const int cell : kUnitCells[unit])
        if (!inUnit(cell, keepA) && !inUnit(cell, keepB)) finding.remove(grid, cell, digits);
}

// Calls visit({a, b, c}) for every choice of `size` (2 or 3) of the first `count` members; c is -1 for
// pairs. Stops when visit returns true, and returns whether it did.
template <typename Visit>
bool forEachSubset(const std::array<int, 9>& members, int count, int size, Visit&& visit) {
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            if (size == 2) {
                if (visit(std::array<int, 3>{members[a], members[b], -1})) return true;
                continue;
            }
            for (int c = b + 1; c < count; ++c)
                if (visit(std::array<int, 3>{members[a], members[b], members[c]})) return true;
        }
    return false;
}

// Whether a unit's places (0 to 8) lie in one box (kind 0, for a row or column), in one row of a box
// (kind 1) or in one column of a box (kind 2): a test on the mask alone, before any cell is looked at.
bool inOneLineOrBox(std::uint16_t places, int kind) {
    const unsigned blocks[3] = {0x007, 0x038, 0x1C0};  // kind 0 and 1: places 0-2, 3-5, 6-8
    if (kind == 2) return (places & ~0x049u) == 0 || (places & ~0x092u) == 0 || (places & ~0x124u) == 0;
    return (places & ~blocks[0]) == 0 || (places & ~blocks[1]) == 0 || (places & ~blocks[2]) == 0;
}

const std::array<CellSet, kUnits> kUnitSets = [] {
    std::array<CellSet, kUnits> sets{};
    for (int unit = 0; unit < kUnits; ++unit)
        for (const int cell : kUnitCells[unit])
            sets[unit].add(cell);
    return sets;
}();

// Pointing: a box whose candidates of a digit lie in one row or column clears that line outside the
// box. Claiming: a row or column whose candidates of a digit lie in one box clears that box outside it.
bool findBoxLineReductions(const LogicGrid& grid, const FindingSink& sink, DigitMask digits,
                           ReductionMemo* memo) {
    bool found = false;
    Finding finding;
    if (digits == 0) return false;
    // Each digit's cells, read when a unit first shows its places aligned: few digits ever are.
    std::array<CellSet, 10> holding;
    unsigned read = 0;
    for (int unit = 0; unit < kUnits; ++unit) {
        const PlaceMasks places = candidatePlaces(grid, unit, memo);
        // The digits whose places pass the mask test of some kind, found for all digits at once
        // without a branch; the loop below visits these few.
        unsigned aligned = 0;
        const unsigned columnsToo = unit < kFirstRowUnit ? 1u : 0u;
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned p = places[digit];
            const unsigned inBlock =
                unsigned{(p & ~0x007u) == 0} | unsigned{(p & ~0x038u) == 0} | unsigned{(p & ~0x1C0u) == 0};
            const unsigned inColumn =
                unsigned{(p & ~0x049u) == 0} | unsigned{(p & ~0x092u) == 0} | unsigned{(p & ~0x124u) == 0};
            aligned |= (unsigned{p != 0} & (inBlock | (inColumn & columnsToo))) << digit;
        }
        for (aligned &= digits; aligned != 0; aligned &= aligned - 1) {
            const int digit = std::countr_zero(aligned);
            const int first = kUnitCells[unit][std::countr_zero(places[digit])];
            const int last = kUnitCells[unit][15 - std::countl_zero(places[digit])];
            // A box looks along its row and column, a row or column into its box.
            const int kinds = unit < kFirstRowUnit ? 3 : 1;
            for (int kind = 0; kind < kinds; ++kind) {
                if (!inOneLineOrBox(places[digit], unit < kFirstRowUnit ? kind : 0)) continue;
                const int shared = kCellUnits[first][kind];
                if (shared == unit || shared != kCellUnits[last][kind]) continue;
                // The mask test put all places in one line of the box or one box of the line, so all
                // lie in `shared`. Most pairs of unit and digit remove nothing: they are told apart
                // before any finding is built.
                if (!(read >> digit & 1u)) holding[digit] = cellsWith(grid, digit), read |= 1u << digit;
                if ((holding[digit] & kUnitSets[shared]).without(kUnitSets[unit]).empty()) continue;
                finding.clear(kBoxLineReduction, digit, DigitSet::bit(digit));
                for (int k = 0; k < 9; ++k)
                    if (places[digit] >> k & 1u) finding.cells.push_back(kUnitCells[unit][k]);
                finding.units = {unit, shared};
                removeFromUnitOutside(grid, finding, shared, DigitSet::bit(digit), unit, unit);
                if (offer(finding, sink, found)) return true;
                holding[digit] = cellsWith(grid, digit);  // the sink may have applied the finding
            }
        }
    }
    return found;
}

// Whether the cells of `unit` hold the same candidates in `grid` as in `earlier`; never when there is
// no earlier state.
bool unitUnchanged(const LogicGrid& grid, const std::array<DigitMask, kCells>* earlier, int unit) {
    if (earlier == nullptr) return false;
    bool same = true;
    for (const int cell : kUnitCells[unit])
        same &= grid.candidates[cell] == (*earlier)[cell];
    return same;
}

// n cells of a unit whose candidates together are n digits: no other cell of the unit holds them.
// Units whose cells hold what they held in `unchanged` are skipped.
bool findNakedSubsets(const LogicGrid& grid, int size, const FindingSink& sink,
                      const std::array<DigitMask, kCells>* unchanged) {
    bool found = false;
    Finding finding;
    const int level = size == 2 ? kNakedPair : kNakedTriple;
    for (int unit = 0; unit < kUnits; ++unit) {
        if (unitUnchanged(grid, unchanged, unit)) continue;
        std::array<int, 9> members{};
        int count = 0;
        for (int k = 0; k < 9; ++k) {
            const int candidates = digitCount(grid.candidates[kUnitCells[unit][k]]);
            if (candidates >= 1 && candidates <= size) members[count++] = k;
        }
        const bool stop = forEachSubset(members, count, size, [&](const std::array<int, 3>& subset) {
            DigitMask digits = 0;
            std::uint16_t inSubset = 0;
            for (int i = 0; i < size; ++i) {
                digits |= grid.candidates[kUnitCells[unit][subset[i]]];
                inSubset |= static_cast<std::uint16_t>(1u << subset[i]);
            }
            if (digitCount(digits) != size) return false;
            bool removes = false;
            for (int k = 0; k < 9; ++k)
                removes |= !(inSubset >> k & 1u) && (grid.candidates[kUnitCells[unit][k]] & digits) != 0;
            if (!removes) return false;  // the usual case, told before a finding is built
            finding.clear(level, 0, digits);
            finding.units = {unit};
            for (int k = 0; k < 9; ++k) {
                if (inSubset >> k & 1u)
                    finding.cells.push_back(kUnitCells[unit][k]);
                else
                    finding.remove(grid, kUnitCells[unit][k], digits);
            }
            return offer(finding, sink, found);
        });
        if (stop) return true;
    }
    return found;
}

// n missing digits of a unit whose candidate cells together are n cells: those cells hold nothing else.
bool findHiddenSubsets(const LogicGrid& grid, int size, const FindingSink& sink,
                       const std::array<DigitMask, kCells>* unchanged, ReductionMemo* memo) {
    bool found = false;
    Finding finding;
    const int level = size == 2 ? kHiddenPair : kHiddenTriple;
    for (int unit = 0; unit < kUnits; ++unit) {
        if (unitUnchanged(grid, unchanged, unit)) continue;
        const PlaceMasks places = candidatePlaces(grid, unit, memo);
        std::array<int, 9> members{};
        int count = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int cells = placeCount(places[digit]);
            if (cells >= 1 && cells <= size) members[count++] = digit;
        }
        const bool stop = forEachSubset(members, count, size, [&](const std::array<int, 3>& subset) {
            std::uint16_t cells = 0;
            DigitMask digits = 0;
            for (int i = 0; i < size; ++i) {
                cells |= places[subset[i]];
                digits |= DigitSet::bit(subset[i]);
            }
            if (placeCount(cells) != size) return false;
            bool removes = false;
            for (int k = 0; k < 9; ++k)
                removes |= (cells >> k & 1u) && (grid.candidates[kUnitCells[unit][k]] & ~digits) != 0;
            if (!removes) return false;  // the usual case, told before a finding is built
            finding.clear(level, 0, digits);
            finding.units = {unit};
            for (int k = 0; k < 9; ++k)
                if (cells >> k & 1u) {
                    finding.cells.push_back(kUnitCells[unit][k]);
                    finding.remove(grid, kUnitCells[unit][k], static_cast<DigitMask>(kAllDigits & ~digits));
                }
            return offer(finding, sink, found);
        });
        if (stop) return true;
    }
    return found;
}

// n rows whose candidates of a digit lie in the same n columns (X-Wing 2, Swordfish 3): those columns
// hold the digit in these rows, so nowhere else. The same with rows and columns swapped.
bool findFish(const LogicGrid& grid, int size, const FindingSink& sink, DigitMask digits,
              ReductionMemo* memo) {
    bool found = false;
    Finding finding;
    const int level = size == 2 ? kXWing : kSwordfish;
    if (digits == 0) return false;
    for (const int firstLine : {kFirstRowUnit, kFirstColumnUnit}) {
        const int firstCross = firstLine == kFirstRowUnit ? kFirstColumnUnit : kFirstRowUnit;
        std::array<PlaceMasks, 9> places{};
        for (int line = 0; line < 9; ++line)
            places[line] = candidatePlaces(grid, firstLine + line, memo);
        for (int digit = 1; digit <= 9; ++digit) {
            if (!(digits >> digit & 1u)) continue;
            std::array<int, 9> lines{};
            int count = 0;
            for (int line = 0; line < 9; ++line) {
                const int placeCountOfLine = placeCount(places[line][digit]);
                if (placeCountOfLine >= 1 && placeCountOfLine <= size) lines[count++] = line;
            }
            const bool stop = forEachSubset(lines, count, size, [&](const std::array<int, 3>& subset) {
                std::uint16_t crosses = 0;
                for (int i = 0; i < size; ++i)
                    crosses |= places[subset[i]][digit];
                if (placeCount(crosses) != size) return false;
                std::uint16_t inLines = 0;
                for (int i = 0; i < size; ++i)
                    inLines |= static_cast<std::uint16_t>(1u << subset[i]);
                bool removes = false;
                for (int k = 0; k < 9; ++k)
                    if (crosses >> k & 1u)
                        for (int line = 0; line < 9; ++line)
                            removes |= !(inLines >> line & 1u) && (places[line][digit] >> k & 1u);
                if (!removes) return false;
                finding.clear(level, digit, DigitSet::bit(digit));
                for (int i = 0; i < size; ++i)
                    finding.units.push_back(firstLine + subset[i]);
                for (int k = 0; k < 9; ++k)
                    if (crosses >> k & 1u) finding.units.push_back(firstCross + k);
                for (int i = 0; i < size; ++i)
                    for (int k = 0; k < 9; ++k)
                        if (places[subset[i]][digit] >> k & 1u)
                            finding.cells.push_back(kUnitCells[firstLine + subset[i]][k]);
                for (int k = 0; k < 9; ++k) {
                    if (!(crosses >> k & 1u)) continue;
                    for (const int cell : kUnitCells[firstCross + k]) {
                        bool inLines = false;
                        for (int i = 0; i < size; ++i)
                            inLines |= inUnit(cell, firstLine + subset[i]);
                        if (!inLines) finding.remove(grid, cell, DigitSet::bit(digit));
                    }
                }
                return offer(finding, sink, found);
            });
            if (stop) return true;
        }
    }
    return found;
}

}  // namespace

int findPlacements(const LogicGrid& grid, Placements& placements) {
    placements.fill({});
    int lowest = 0;
    const auto note = [&](int cell, int digit, int level, int unit) {
        if (placements[cell].level == 0)
            placements[cell] = {static_cast<std::uint8_t>(digit), static_cast<std::uint8_t>(level),
                                static_cast<std::uint8_t>(unit)};
        if (lowest == 0) lowest = level;
    };

    // Without a branch per cell: an open cell's digit 0 sets bit 0, outside the digits.
    for (int unit = 0; unit < kUnits; ++unit) {
        int open = -1, openCount = 0;
        unsigned placed = 0;
        for (const int cell : kUnitCells[unit]) {
            const unsigned digit = grid.digits[cell];
            const bool isOpen = digit == 0;
            open = isOpen ? cell : open;
            openCount += isOpen;
            placed |= 1u << digit;
        }
        if (openCount != 1) continue;
        const DigitMask fitting = grid.candidates[open] & static_cast<DigitMask>(~placed);
        if (digitCount(fitting) == 1) note(open, std::countr_zero(fitting), kLastFreeCell, unit);
    }
    // Boxes come first among the units, so they take level 2 and the lines level 3. A digit seen once
    // and never twice in a unit has one candidate cell there.
    for (int unit = 0; unit < kUnits; ++unit) {
        DigitMask once = 0, twice = 0;
        for (const int cell : kUnitCells[unit]) {
            twice |= once & grid.candidates[cell];
            once |= grid.candidates[cell];
        }
        const int level = unit < kFirstRowUnit ? kHiddenSingleInBox : kHiddenSingleInLine;
        for (auto singles = static_cast<DigitMask>(once & ~twice); singles != 0;
             singles &= static_cast<DigitMask>(singles - 1)) {
            const int digit = std::countr_zero(singles);
            for (const int cell : kUnitCells[unit])
                if (grid.candidates[cell] >> digit & 1u) note(cell, digit, level, unit);
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        const unsigned candidates = grid.candidates[cell];
        if (candidates != 0 && (candidates & (candidates - 1)) == 0)
            note(cell, std::countr_zero(candidates), kNakedSingle, kCellUnit);
    }
    return lowest;
}

namespace {

// What a pass needs to look at: the digits whose candidates changed (for the techniques on one digit)
// and the candidates of the last pass that found nothing (for the subsets, unit by unit).
struct PassScope {
    DigitMask digits = kAllDigits;
    const std::array<DigitMask, kCells>* unchanged = nullptr;
    ReductionMemo* memo = nullptr;  // its places of the units, when the pass belongs to a reduction
};

// One rung of the ladder: its level, the name the hints use mid-sentence, the name the list of levels
// gives where it says more, and the search of a removing technique (none for the placing levels and
// for Probieren).
using PatternSearch = bool (*)(const LogicGrid&, const PassScope&, const FindingSink&);
struct Rung {
    Level level;
    const char* name;
    const char* listed;
    PatternSearch search;
};

// The ladder, easiest first: the one place that says which techniques there are, in which order, how
// they are named and where each is searched. The enum in techniques.h must follow it row by row.
constexpr std::array kLadder = {
    Rung{kLastFreeCell, "letztes freies Feld", nullptr, nullptr},
    Rung{kHiddenSingleInBox, "versteckter Einer", "versteckter Einer im Block", nullptr},
    Rung{kHiddenSingleInLine, "versteckter Einer", "versteckter Einer in Zeile oder Spalte", nullptr},
    Rung{kNakedSingle, "nackter Einer", nullptr, nullptr},
    Rung{kBoxLineReduction, "Block-Reihen-Reduktion", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findBoxLineReductions(grid, sink, scope.digits, scope.memo);
         }},
    Rung{kNakedPair, "nacktes Paar", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findNakedSubsets(grid, 2, sink, scope.unchanged);
         }},
    Rung{kHiddenPair, "verstecktes Paar", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findHiddenSubsets(grid, 2, sink, scope.unchanged, scope.memo);
         }},
    Rung{kNakedTriple, "nacktes Tripel", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findNakedSubsets(grid, 3, sink, scope.unchanged);
         }},
    Rung{kHiddenTriple, "verstecktes Tripel", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findHiddenSubsets(grid, 3, sink, scope.unchanged, scope.memo);
         }},
    Rung{kXWing, "X-Wing", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findFish(grid, 2, sink, scope.digits, scope.memo);
         }},
    Rung{kSkyscraper, "Skyscraper", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findSkyscrapers(grid, sink, scope.digits);
         }},
    Rung{kTwoStringKite, "2-String-Kite", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findTwoStringKites(grid, sink, scope.digits);
         }},
    Rung{kEmptyRectangle, "Empty Rectangle", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findEmptyRectangles(grid, sink, scope.digits);
         }},
    Rung{kSwordfish, "Swordfish", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findFish(grid, 3, sink, scope.digits, scope.memo);
         }},
    Rung{kFinnedXWing, "X-Wing mit Flosse", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findFinnedFish(grid, 2, sink, scope.digits);
         }},
    Rung{kXYWing, "XY-Wing", nullptr,
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findXYWings(grid, sink);
         }},
    Rung{kWWing, "W-Wing", nullptr,
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findWWings(grid, sink);
         }},
    Rung{kXYZWing, "XYZ-Wing", nullptr,
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findXYZWings(grid, sink);
         }},
    Rung{kUniqueRectangle, "eindeutiges Rechteck", "eindeutiges Rechteck (Typ 1 bis 4)",
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findUniqueRectangles(grid, sink);
         }},
    Rung{kFinnedSwordfish, "Swordfish mit Flosse", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findFinnedFish(grid, 3, sink, scope.digits);
         }},
    Rung{kSimpleColouring, "einfache Färbung", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findSimpleColourings(grid, sink, scope.digits);
         }},
    Rung{kXChain, "X-Kette", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findXChains(grid, sink, scope.digits);
         }},
    Rung{kXYChain, "XY-Kette", "XY-Kette (Ketten bis 16 Felder)",
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findXYChains(grid, sink);
         }},
    Rung{kGroupedXChain, "gruppierte X-Kette", nullptr,
         [](const LogicGrid& grid, const PassScope& scope, const FindingSink& sink) {
             return findGroupedChains(grid, kGroupedXChain, sink, scope.digits);
         }},
    Rung{kMedusa, "3D-Medusa", nullptr,
         [](const LogicGrid& grid, const PassScope&,
            const FindingSink& sink) { return findMedusas(grid, sink); }},
    Rung{kAlsXZ, "ALS-XZ", nullptr,
         [](const LogicGrid& grid, const PassScope&,
            const FindingSink& sink) { return findAlsXZ(grid, sink); }},
    Rung{kGroupedAIC, "gruppierte AIC", "gruppierte AIC (bis 12 Glieder)",
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findGroupedChains(grid, kGroupedAIC, sink);
         }},
    Rung{kForcingChain, "Forcing-Kette", "Forcing-Kette oder -Netz (bis 6 Schritte je Weg)",
         [](const LogicGrid& grid, const PassScope&, const FindingSink& sink) {
             return findForcingChains(grid, sink);
         }},
    Rung{kGuessing, "Probieren", nullptr, nullptr},
};

// The enum and the table agree: every level has its row, in order, and exactly the removing levels
// have a search.
constexpr bool ladderFollowsTheEnum() {
    if (kLadder.size() != kGuessing) return false;
    for (std::size_t i = 0; i < kLadder.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const bool removing = level >= kBoxLineReduction && level <= kLastRemovingLevel;
        if (kLadder[i].level != level || (kLadder[i].search != nullptr) != removing) return false;
    }
    return true;
}
static_assert(ladderFollowsTheEnum(), "the ladder's table and the enum Level differ");

const Rung& rungOf(int level) {
    return kLadder[static_cast<std::size_t>(level >= kLastFreeCell && level <= kGuessing ? level
                                                                                         : kGuessing) -
                   1];
}

bool findPatternsIn(const LogicGrid& grid, int level, const PassScope& scope, const FindingSink& sink) {
    const PatternSearch search = rungOf(level).search;
    return search != nullptr && search(grid, scope, sink);
}

bool applyIn(LogicGrid& grid, int level, const PassScope& scope) {
    bool removed = false;
    findPatternsIn(grid, level, scope, [&](const Finding& finding) {
        for (const Removal& removal : finding.removals)
            removed |= removeCandidates(grid, removal.cell, removal.digits);
        return false;
    });
    return removed;
}

// The digits whose candidates differ between the grid and an earlier state of it.
DigitMask changedDigits(const LogicGrid& grid, const std::array<DigitMask, kCells>& earlier) {
    unsigned changed = 0;
    for (int cell = 0; cell < kCells; ++cell)
        changed |= static_cast<unsigned>(grid.candidates[cell] ^ earlier[cell]);
    return static_cast<DigitMask>(changed);
}

// A pass of the technique that looks only at what changed since its last pass found nothing.
PassScope scopeOf(const LogicGrid& grid, int technique, ReductionMemo& memo) {
    PassScope scope;
    scope.memo = &memo;
    if (memo.searched[technique]) {
        scope.digits = changedDigits(grid, memo.candidates[technique]);
        scope.unchanged = &memo.candidates[technique];
    }
    return scope;
}

void noteFoundNothing(const LogicGrid& grid, int technique, ReductionMemo& memo) {
    memo.searched[technique] = true;
    memo.candidates[technique] = grid.candidates;
}

}  // namespace

bool findPatterns(const LogicGrid& grid, int level, const FindingSink& sink) {
    return findPatternsIn(grid, level, PassScope{}, sink);
}

bool applyRemovingTechnique(LogicGrid& grid, int level) {
    return applyIn(grid, level, PassScope{});
}

bool reduceCandidates(LogicGrid& grid, int level, int from, bool oneSolution) {
    ReductionMemo memo;
    memo.oneSolution = oneSolution;
    return reduceCandidates(grid, level, from, memo);
}

// The easier techniques are cheaper, so after any removal they go first again. The order matters:
// a technique that needs exactly two candidates in a cell or two places in a unit (the wings, kites
// and chains) loses its pattern when another removal leaves one of them a single, and finds one more
// when a cell or unit drops to two. That is safe because every technique is sound, so any order
// removes only candidates no solution holds; and the order is fixed, so a grid always reduces to the
// same candidates and rates the same. A pass on one digit or one unit depends on that digit's or
// unit's candidates alone, and a pass that finds nothing changes nothing: what it skipped by the memo
// would have found nothing, so every pass leaves the grid exactly as a full one does.
bool findPatterns(const LogicGrid& grid, int level, const FindingSink& sink, ReductionMemo& memo) {
    const PassScope scope = scopeOf(grid, level, memo);
    bool handed = false;
    if (scope.digits != 0)
        findPatternsIn(grid, level, scope, [&](const Finding& finding) {
            handed = true;
            return sink(finding);
        });
    if (!handed) noteFoundNothing(grid, level, memo);
    return handed;
}

bool reduceCandidates(LogicGrid& grid, int level, int from, ReductionMemo& memo) {
    bool removed = false;
    for (int technique = from; technique <= level;) {
        const PassScope scope = scopeOf(grid, technique, memo);
        const bool allowed = technique != kUniqueRectangle || memo.oneSolution;
        const bool removedNow = allowed && scope.digits != 0 && applyIn(grid, technique, scope);
        memo.rectangleRemoved |= removedNow && technique == kUniqueRectangle;
        if (!removedNow) noteFoundNothing(grid, technique, memo);
        removed |= removedNow;
        technique = removedNow ? kBoxLineReduction : technique + 1;
    }
    return removed;
}

const char* techniqueName(int level) {
    return rungOf(level).name;
}

const char* listedTechniqueName(int level) {
    const Rung& rung = rungOf(level);
    return rung.listed != nullptr ? rung.listed : rung.name;
}

}  // namespace logic
