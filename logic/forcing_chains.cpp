// Forcing chains and nets: assume a candidate is the cell's digit and follow what the singles place
// from there. Where the assumption ends in a clash (a cell without candidates, a digit without a
// place in a unit), the candidate is false. Where every candidate of a cell, or every place of a
// digit in a unit, leads to the same digit in one cell, or takes the same candidate away, that
// holds in any case. A branch follows naked and hidden singles only, and the argument keeps of what
// it placed only what the conclusion needs, at most kMaxForcingWay placements a branch, so a hint
// can name every step of each way.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "logic/pattern_search.h"
#include "logic/techniques.h"

namespace logic {

namespace {

// Placements a branch follows at most, the assumption included; the ways kept are shorter.
constexpr int kMaxBranchPlacements = 40;
// Cells or places a start may branch into.
constexpr int kMaxBranches = 3;

enum class Clash : std::uint8_t { none, emptyCell, noPlace };

struct Placed {
    std::uint8_t cell = 0;
    std::uint8_t digit = 0;
    std::uint8_t unit = 0;  // where it was a single: a unit, kCellUnit for a naked one; the assumption's own
};

// What one assumption leads to: the placements in order and, for every candidate it took away,
// the placement that did.
struct Branch {
    std::array<std::uint8_t, kCells> digits{};
    std::array<std::array<std::int8_t, 10>, kCells> cause;  // -1: not taken away by the branch
    std::array<Placed, kMaxBranchPlacements> placed{};
    int count = 0;
    Clash clash = Clash::none;
    int clashCell = 0;  // the empty cell, or a cell of the unit without a place
    int clashUnit = kCellUnit;
    int clashDigit = 0;
    std::array<DigitMask, kCells> taken{};  // the candidates the branch took from each cell
};

// What every branch starts from: each unit's places of each digit and its placed digits.
struct UnitCounts {
    std::array<std::array<std::uint8_t, 10>, kUnits> placesLeft{};
    std::array<DigitMask, kUnits> placedIn{};

    explicit UnitCounts(const LogicGrid& grid) {
        for (int unit = 0; unit < kUnits; ++unit)
            for (const int cell : kUnitCells[unit]) {
                placedIn[unit] |= DigitSet::bit(grid.digits[cell]);
                for (int digit = 1; digit <= 9; ++digit)
                    placesLeft[unit][digit] += static_cast<std::uint8_t>(grid.candidates[cell] >> digit & 1u);
            }
    }
};

// Follows the singles from `cell` = `digit` on the grid's candidates, breadth first, until nothing
// more is placed, a clash shows, or kMaxBranchPlacements are placed.
class Propagation {
public:
    Propagation(const LogicGrid& grid, const UnitCounts& counts, Branch& branch)
        : grid_(grid), b_(branch), placesLeft_(counts.placesLeft), placedIn_(counts.placedIn) {
        candidates_ = grid.candidates;
        b_.digits = grid.digits;
        for (auto& causes : b_.cause)
            causes.fill(-1);
        queue_.reserve(64);
    }

    void run(int cell, int digit) {
        queue_.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit), kCellUnit + 1});
        for (std::size_t next = 0; next < queue_.size() && b_.clash == Clash::none; ++next) {
            if (b_.count == kMaxBranchPlacements) break;
            const Placed single = queue_[next];
            // A single found earlier may have been placed or taken away since.
            if (b_.digits[single.cell] != 0 || !(candidates_[single.cell] >> single.digit & 1u)) continue;
            place(single);
        }
        for (int cell = 0; cell < kCells; ++cell)
            b_.taken[cell] = static_cast<DigitMask>(grid_.candidates[cell] & ~candidates_[cell] &
                                                    ~DigitSet::bit(b_.digits[cell]));
    }

private:
    void place(const Placed& single) {
        const int index = b_.count++;
        b_.placed[static_cast<std::size_t>(index)] = single;
        const int cell = single.cell, digit = single.digit;
        b_.digits[cell] = static_cast<std::uint8_t>(digit);
        for (const int unit : kCellUnits[cell])
            placedIn_[unit] |= DigitSet::bit(digit);
        for (auto others = static_cast<DigitMask>(candidates_[cell] & ~DigitSet::bit(digit)); others != 0;
             others &= static_cast<DigitMask>(others - 1))
            take(cell, std::countr_zero(others), index);
        takeCount(cell, digit);
        candidates_[cell] = 0;
        kPeers[cell].forEach([&](int peer) {
            if (b_.clash == Clash::none && (candidates_[peer] >> digit & 1u)) take(peer, digit, index);
        });
    }

    // Notes the digit's leaving its place in the cell's units.
    void takeCount(int cell, int digit) {
        for (const int unit : kCellUnits[cell])
            --placesLeft_[unit][digit];
    }

    void take(int cell, int digit, int index) {
        candidates_[cell] &= static_cast<DigitMask>(~DigitSet::bit(digit));
        b_.cause[cell][digit] = static_cast<std::int8_t>(index);
        takeCount(cell, digit);
        if (b_.digits[cell] == 0) {
            const DigitMask left = candidates_[cell];
            if (left == 0) return clash(Clash::emptyCell, cell, kCellUnit, 0);
            if ((left & (left - 1)) == 0)
                queue_.push_back({static_cast<std::uint8_t>(cell),
                                  static_cast<std::uint8_t>(std::countr_zero(left)), kCellUnit});
        }
        for (const int unit : kCellUnits[cell]) {
            if (placedIn_[unit] >> digit & 1u) continue;
            if (placesLeft_[unit][digit] == 0) return clash(Clash::noPlace, cell, unit, digit);
            if (placesLeft_[unit][digit] == 1)
                for (const int other : kUnitCells[unit])
                    if (candidates_[other] >> digit & 1u)
                        queue_.push_back({static_cast<std::uint8_t>(other), static_cast<std::uint8_t>(digit),
                                          static_cast<std::uint8_t>(unit)});
        }
    }

    void clash(Clash kind, int cell, int unit, int digit) {
        b_.clash = kind, b_.clashCell = cell, b_.clashUnit = unit, b_.clashDigit = digit;
    }

    const LogicGrid& grid_;
    Branch& b_;
    std::array<DigitMask, kCells> candidates_;
    std::array<std::array<std::uint8_t, 10>, kUnits> placesLeft_;
    std::array<DigitMask, kUnits> placedIn_;
    std::vector<Placed> queue_;
};

// The placements of a branch a conclusion needs, as a mask of their indices: for each, the ones
// that took away what kept its cell or unit from being a single.
class Needs {
public:
    Needs(const LogicGrid& grid, const Branch& branch) : grid_(grid), b_(branch) {}

    // The placement that took `digit` from `cell`.
    void causeOf(int cell, int digit) {
        const int index = b_.cause[cell][digit];
        if (index >= 0) mask_ |= std::uint64_t{1} << index;
    }
    void placement(int index) { mask_ |= std::uint64_t{1} << index; }
    void clash() {
        if (b_.clash == Clash::emptyCell) {
            for (DigitMask d = grid_.candidates[b_.clashCell]; d != 0; d &= static_cast<DigitMask>(d - 1))
                causeOf(b_.clashCell, std::countr_zero(d));
        } else {
            for (const int cell : kUnitCells[b_.clashUnit])
                if (grid_.candidates[cell] >> b_.clashDigit & 1u) causeOf(cell, b_.clashDigit);
        }
    }
    // Closes the mask over what each placement needs, latest first, and returns it.
    std::uint64_t closed() {
        for (int index = b_.count - 1; index > 0; --index) {
            if (!(mask_ >> index & 1u)) continue;
            const Placed& single = b_.placed[static_cast<std::size_t>(index)];
            if (single.unit == kCellUnit) {
                for (auto d =
                         static_cast<DigitMask>(grid_.candidates[single.cell] & ~DigitSet::bit(single.digit));
                     d != 0; d &= static_cast<DigitMask>(d - 1))
                    causeOf(single.cell, std::countr_zero(d));
            } else {
                for (const int cell : kUnitCells[single.unit])
                    if (cell != single.cell && (grid_.candidates[cell] >> single.digit & 1u))
                        causeOf(cell, single.digit);
            }
        }
        return mask_ | 1u;  // the assumption itself
    }

private:
    const LogicGrid& grid_;
    const Branch& b_;
    std::uint64_t mask_ = 0;
};

// A conclusion found: its start's branches, the ways each needs, and what it removes.
struct Conclusion {
    int kind = 0;   // 0 a clash, 1 a cell's candidates, 2 a digit's places in a unit
    int start = 0;  // the cell, or the unit
    int startDigit = 0;
    std::array<int, kMaxBranches> branches{};  // indices into the branches
    int branchCount = 0;
    std::array<std::uint64_t, kMaxBranches> ways{};
    int target = 0;
    int digit = 0;
    bool placed = false;  // every way places `digit` in `target`; else each takes it away
    int length = 0;       // placements named on all ways, assumptions aside
    bool frees = false;   // whether a cell is a single once its removals are made
};

// Whether taking `digit` from `cell` leaves a single there or in one of its units; `digit` 0 stands
// for all but one candidate of the cell, which leaves it a single.
bool freesCell(const LogicGrid& grid, int cell, int digit) {
    if (digit == 0) return true;
    const auto left = static_cast<DigitMask>(grid.candidates[cell] & ~DigitSet::bit(digit));
    if ((left & (left - 1)) == 0) return true;
    for (const int unit : kCellUnits[cell]) {
        int places = 0;
        for (const int other : kUnitCells[unit])
            places += other != cell && (grid.candidates[other] >> digit & 1u);
        if (places == 1) return true;
    }
    return false;
}

int wayLength(std::uint64_t way) {
    return std::popcount(way) - 1;
}

// Builds the finding of a conclusion, its removals as the grid holds them now.
Finding findingOf(const LogicGrid& grid, const std::vector<Branch>& branches, const Conclusion& c) {
    Finding finding;
    finding.clear(kForcingChain, c.startDigit != 0 ? c.startDigit : c.digit,
                  c.kind == 1 ? grid.candidates[c.start] : DigitSet::bit(c.startDigit));
    if (c.kind == 2) finding.units.push_back(c.start);
    for (int i = 0; i < c.branchCount; ++i) {
        const Branch& branch = branches[static_cast<std::size_t>(c.branches[static_cast<std::size_t>(i)])];
        int node = 0, previous = -1;
        for (std::uint64_t way = c.ways[static_cast<std::size_t>(i)]; way != 0; way &= way - 1) {
            const Placed& single = branch.placed[static_cast<std::size_t>(std::countr_zero(way))];
            finding.cells.push_back(single.cell);
            ++node;
            finding.part(single.cell, node == 1 ? PartRole::pivot : PartRole::body,
                         static_cast<std::uint8_t>(node), static_cast<std::uint8_t>(i + 1),
                         DigitSet::bit(single.digit));
            if (previous >= 0) finding.link(previous, single.cell, single.digit, true);
            previous = single.cell;
        }
        if (c.kind == 0) {
            finding.link(previous, branch.clashCell, branch.clashDigit, false);
            finding.units.push_back(branch.clashUnit);
        } else {
            finding.link(previous, c.target, c.digit, c.placed);
        }
    }
    const int target = c.kind == 0 ? branches[static_cast<std::size_t>(c.branches[0])].clashCell : c.target;
    const int targetDigit =
        c.kind == 0 ? branches[static_cast<std::size_t>(c.branches[0])].clashDigit : c.digit;
    finding.cells.push_back(target);
    finding.part(target, PartRole::wing, 0, 0, targetDigit != 0 ? DigitSet::bit(targetDigit) : 0);
    if (c.kind == 0)
        finding.remove(grid, c.start, DigitSet::bit(c.startDigit));
    else if (c.placed)
        finding.remove(grid, c.target, static_cast<DigitMask>(kAllDigits & ~DigitSet::bit(c.digit)));
    else
        finding.remove(grid, c.target, DigitSet::bit(c.digit));
    return finding;
}

// For a start whose branches hold no clash: every cell the branches agree on, placed alike or taking
// the same candidate away, within the length of a way.
void agreements(const LogicGrid& grid, const std::vector<Branch>& branches, Conclusion start,
                std::vector<Conclusion>& found) {
    const auto& first = branches[static_cast<std::size_t>(start.branches[0])];
    for (int cell = 0; cell < kCells; ++cell) {
        if (grid.digits[cell] != 0) continue;
        // Placed alike: a digit of the cell, where another candidate remains to go.
        const int digit = first.digits[cell];
        bool placedAlike = digit != 0 && digitCount(grid.candidates[cell]) > 1;
        for (int i = 1; i < start.branchCount && placedAlike; ++i)
            placedAlike = branches[static_cast<std::size_t>(start.branches[static_cast<std::size_t>(i)])]
                              .digits[cell] == digit;
        DigitMask takenAlike = 0;
        if (!placedAlike) {
            takenAlike = grid.candidates[cell];
            for (int i = 0; i < start.branchCount; ++i) {
                const Branch& branch =
                    branches[static_cast<std::size_t>(start.branches[static_cast<std::size_t>(i)])];
                takenAlike &= branch.taken[cell];
            }
        }
        const auto conclude = [&](int concluded, bool placed) {
            Conclusion c = start;
            c.target = cell, c.digit = concluded, c.placed = placed, c.length = 0;
            for (int i = 0; i < c.branchCount; ++i) {
                const Branch& branch =
                    branches[static_cast<std::size_t>(c.branches[static_cast<std::size_t>(i)])];
                Needs needs(grid, branch);
                if (placed) {
                    for (int k = 0; k < branch.count; ++k)
                        if (branch.placed[static_cast<std::size_t>(k)].cell == cell) needs.placement(k);
                } else {
                    needs.causeOf(cell, concluded);
                }
                c.ways[static_cast<std::size_t>(i)] = needs.closed();
                const int length = wayLength(c.ways[static_cast<std::size_t>(i)]);
                if (length > kMaxForcingWay) return;
                c.length += length;
            }
            found.push_back(c);
        };
        if (placedAlike) conclude(digit, true);
        for (; takenAlike != 0; takenAlike &= static_cast<DigitMask>(takenAlike - 1))
            conclude(std::countr_zero(takenAlike), false);
    }
}

}  // namespace

bool findForcingChains(const LogicGrid& grid, const FindingSink& sink) {
    // One branch for every candidate, followed once and shared by the starts that branch into it.
    std::vector<Branch> branches;
    std::array<std::array<std::int16_t, 10>, kCells> branchOf;
    int candidates = 0;
    for (const DigitMask mask : grid.candidates)
        candidates += digitCount(mask);
    branches.resize(static_cast<std::size_t>(candidates));
    const UnitCounts counts(grid);
    std::size_t next = 0;
    for (int cell = 0; cell < kCells; ++cell)
        for (int digit = 1; digit <= 9; ++digit) {
            branchOf[cell][digit] = -1;
            if (!(grid.candidates[cell] >> digit & 1u)) continue;
            branchOf[cell][digit] = static_cast<std::int16_t>(next);
            Propagation(grid, counts, branches[next]).run(cell, digit);
            ++next;
        }

    std::vector<Conclusion> found;
    // A candidate whose branch clashes is false.
    for (int cell = 0; cell < kCells; ++cell)
        for (int digit = 1; digit <= 9; ++digit) {
            const int index = branchOf[cell][digit];
            if (index < 0 || branches[static_cast<std::size_t>(index)].clash == Clash::none) continue;
            Conclusion c;
            c.kind = 0, c.start = cell, c.startDigit = digit, c.branchCount = 1, c.branches[0] = index;
            Needs needs(grid, branches[static_cast<std::size_t>(index)]);
            needs.clash();
            c.ways[0] = needs.closed();
            c.length = wayLength(c.ways[0]);
            if (c.length > kMaxForcingWay) continue;
            found.push_back(c);
        }
    const auto clashes = [&](const Conclusion& start) {
        for (int i = 0; i < start.branchCount; ++i)
            if (branches[static_cast<std::size_t>(start.branches[static_cast<std::size_t>(i)])].clash !=
                Clash::none)
                return true;
        return false;
    };
    // A cell of two or three candidates.
    for (int cell = 0; cell < kCells; ++cell) {
        const int count = digitCount(grid.candidates[cell]);
        if (count < 2 || count > kMaxBranches) continue;
        Conclusion start;
        start.kind = 1, start.start = cell;
        for (DigitMask d = grid.candidates[cell]; d != 0; d &= static_cast<DigitMask>(d - 1))
            start.branches[static_cast<std::size_t>(start.branchCount++)] =
                branchOf[cell][std::countr_zero(d)];
        if (!clashes(start)) agreements(grid, branches, start, found);
    }
    // A digit with two or three places in a unit.
    for (int unit = 0; unit < kUnits; ++unit)
        for (int digit = 1; digit <= 9; ++digit) {
            Conclusion start;
            start.kind = 2, start.start = unit, start.startDigit = digit;
            bool fits = true;
            for (const int cell : kUnitCells[unit]) {
                if (!(grid.candidates[cell] >> digit & 1u)) continue;
                if (start.branchCount == kMaxBranches) {
                    fits = false;
                    break;
                }
                start.branches[static_cast<std::size_t>(start.branchCount++)] = branchOf[cell][digit];
            }
            if (fits && start.branchCount >= 2 && !clashes(start)) agreements(grid, branches, start, found);
        }

    // Those after which a cell is a single first, so a hint needs no more; the shortest first among
    // them; of the same removal only the shortest.
    for (Conclusion& c : found) {
        const int cell = c.kind == 0 ? c.start : c.target;
        const int digit = c.kind == 0 ? c.startDigit : c.digit;
        c.frees = freesCell(grid, cell, c.kind != 0 && c.placed ? 0 : digit);
    }
    std::stable_sort(found.begin(), found.end(), [](const Conclusion& a, const Conclusion& b) {
        return std::pair(!a.frees, a.length) < std::pair(!b.frees, b.length);
    });
    bool any = false;
    std::vector<std::pair<int, DigitMask>> offered;
    for (const Conclusion& c : found) {
        const Finding finding = findingOf(grid, branches, c);
        if (finding.removals.empty()) continue;
        const std::pair<int, DigitMask> removal{finding.removals.front().cell,
                                                finding.removals.front().digits};
        if (std::find(offered.begin(), offered.end(), removal) != offered.end()) continue;
        offered.push_back(removal);
        if (offer(finding, sink, any)) return true;
    }
    return any;
}

}  // namespace logic
