// ALS-XZ: an almost locked set is n cells of one unit holding n + 1 digits together; take away one
// digit and the rest are placed. Two such sets A and B without a shared cell, where every cell of A
// holding x sees every cell of B holding x (x restricted common: not both hold it), lock one of them:
// the one without x. So for any other shared digit z, one of the sets holds z, and no cell that sees
// every z of both does.
#include <algorithm>
#include <bit>
#include <vector>

#include "logic/cell_set.h"
#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

// The largest set looked at, in cells: larger ones are rare in a step a player takes.
constexpr int kMaxSetCells = 4;

struct AlmostLockedSet {
    CellSet cells;
    DigitMask digits = 0;
    int unit = 0;
    std::array<CellSet, 10> holding{};    // its cells holding each digit
    std::array<CellSet, 10> seenByAll{};  // the cells that see all of those
};

std::vector<AlmostLockedSet> almostLockedSets(const LogicGrid& grid) {
    std::vector<AlmostLockedSet> sets;
    for (int unit = 0; unit < kUnits; ++unit) {
        std::array<int, 9> open{};
        int count = 0;
        for (const int cell : kUnitCells[unit])
            if (grid.candidates[cell] != 0) open[count++] = cell;
        // The digits of every choice of cells, each from a smaller choice: told apart before a set is built.
        std::array<DigitMask, 512> unions{};
        // A choice of up to kMaxSetCells cells is built from smaller ones only: larger ones are skipped.
        for (unsigned chosen = 1; chosen < (1u << count); ++chosen) {
            const int size = placeCount(static_cast<std::uint16_t>(chosen));
            if (size > kMaxSetCells) continue;
            const unsigned lowest = chosen & (0u - chosen);
            unions[chosen] = static_cast<DigitMask>(unions[chosen ^ lowest] |
                                                    grid.candidates[open[std::countr_zero(lowest)]]);
            if (digitCount(unions[chosen]) != size + 1) continue;
            AlmostLockedSet set;
            set.digits = unions[chosen];
            for (int i = 0; i < count; ++i)
                if (chosen >> i & 1u) set.cells.add(open[i]);
            // A set within a box and a line is found in both: the box keeps it.
            if (unit >= kFirstRowUnit) {
                bool oneBox = true;
                set.cells.forEach([&](int cell) { oneBox &= boxOf(cell) == boxOf(set.cells.first()); });
                if (oneBox) continue;
            }
            set.unit = unit;
            for (int digit = 1; digit <= 9; ++digit) {
                if (!(set.digits >> digit & 1u)) continue;
                CellSet seen{~std::uint64_t{0}, (std::uint64_t{1} << (kCells - 64)) - 1};
                set.cells.forEach([&](int cell) {
                    if (grid.candidates[cell] >> digit & 1u) {
                        set.holding[digit].add(cell);
                        seen = seen & kPeers[cell];
                    }
                });
                set.seenByAll[digit] = seen;
            }
            sets.push_back(set);
        }
    }
    return sets;
}

}  // namespace

bool findAlsXZ(const LogicGrid& grid, const FindingSink& sink) {
    bool found = false;
    Finding finding;
    const std::vector<AlmostLockedSet> sets = almostLockedSets(grid);
    std::array<CellSet, 10> holding;
    for (int digit = 1; digit <= 9; ++digit)
        holding[digit] = cellsWith(grid, digit);
    // The sets by digit and their first cell holding it, in one array sorted by that key: the
    // partners of a set on x lie among the cells that see all its x, so only those are looked up.
    std::vector<int> start(10 * kCells + 1, 0), byFirstCell;
    const auto keyOf = [&](std::size_t set, int digit) {
        return static_cast<std::size_t>(digit * kCells + sets[set].holding[digit].first());
    };
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (int digit = 1; digit <= 9; ++digit)
            if (sets[i].digits >> digit & 1u) ++start[keyOf(i, digit) + 1];
    for (std::size_t key = 1; key < start.size(); ++key)
        start[key] += start[key - 1];
    byFirstCell.resize(static_cast<std::size_t>(start.back()));
    std::vector<int> filled(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (int digit = 1; digit <= 9; ++digit)
            if (sets[i].digits >> digit & 1u)
                byFirstCell[static_cast<std::size_t>(filled[keyOf(i, digit)]++)] = static_cast<int>(i);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const AlmostLockedSet& a = sets[i];
        for (DigitMask xs = a.digits; xs != 0; xs &= static_cast<DigitMask>(xs - 1)) {
            const int x = std::countr_zero(xs);
            bool stop = false;
            (a.seenByAll[x] & holding[x]).forEach([&](int near) {
                if (stop) return;
                // Each key's sets stand in the order of the list: those after A begin at the first beyond it.
                const auto key = static_cast<std::size_t>(x * kCells + near);
                const auto end = byFirstCell.begin() + start[key + 1];
                for (auto later =
                         std::upper_bound(byFirstCell.begin() + start[key], end, static_cast<int>(i));
                     later != end && !stop; ++later) {
                    const AlmostLockedSet& b = sets[static_cast<std::size_t>(*later)];
                    const auto shared = static_cast<DigitMask>(a.digits & b.digits);
                    // x restricted common: every x of B sees every x of A.
                    if (digitCount(shared) < 2 || !(a.cells & b.cells).empty() ||
                        !b.holding[x].without(a.seenByAll[x]).empty())
                        continue;
                    // Most pairs remove nothing: they are told apart before a finding is built.
                    const auto reach = [&](int z) {
                        return (a.seenByAll[z] & b.seenByAll[z] & holding[z]).without(a.cells | b.cells);
                    };
                    bool removes = false;
                    for (DigitMask zs = static_cast<DigitMask>(shared & ~DigitSet::bit(x));
                         zs != 0 && !removes; zs &= static_cast<DigitMask>(zs - 1))
                        removes = !reach(std::countr_zero(zs)).empty();
                    if (!removes) continue;
                    finding.clear(kAlsXZ, x, shared);
                    a.cells.forEach([&](int cell) {
                        finding.cells.push_back(cell);
                        finding.part(cell, PartRole::body, 0, 1);
                    });
                    b.cells.forEach([&](int cell) {
                        finding.cells.push_back(cell);
                        finding.part(cell, PartRole::setB, 0, 2);
                    });
                    finding.units = {a.unit, b.unit};
                    for (DigitMask zs = static_cast<DigitMask>(shared & ~DigitSet::bit(x)); zs != 0;
                         zs &= static_cast<DigitMask>(zs - 1)) {
                        const int z = std::countr_zero(zs);
                        removeFrom(grid, finding, reach(z), z);
                    }
                    stop = offer(finding, sink, found);
                }
            });
            if (stop) return true;
        }
    }
    return found;
}

}  // namespace logic
