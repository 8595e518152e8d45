#include "logic/hint_argument.h"

#include <algorithm>
#include <tuple>

#include "logic/techniques.h"

namespace logic {

namespace {

using Candidates = std::array<DigitMask, kCells>;

void addDigitsInUnit(Candidates& reach, int unit, DigitMask digits) {
    for (const int cell : kUnitCells[unit])
        reach[cell] |= digits;
}

// The unit two cells of a strong link on `digit` share where the grid holds the digit in just these
// two; every shared unit when none does (a pattern that reads the link some other way).
void addStrongLink(Candidates& reach, const PatternLink& link, const Candidates& foundOn) {
    const DigitMask digit = DigitSet::bit(link.digit);
    bool found = false;
    for (const int unit : kCellUnits[link.from]) {
        const auto& units = kCellUnits[link.to];
        if (std::find(units.begin(), units.end(), unit) == units.end()) continue;
        int holding = 0;
        for (const int cell : kUnitCells[unit])
            holding += (foundOn[cell] & digit) != 0;
        if (holding == 2) {
            addDigitsInUnit(reach, unit, digit);
            found = true;
        }
    }
    if (found) return;
    for (const int unit : kCellUnits[link.from]) {
        const auto& units = kCellUnits[link.to];
        if (std::find(units.begin(), units.end(), unit) != units.end()) addDigitsInUnit(reach, unit, digit);
    }
}

// The candidates whose presence or absence the pattern's existence depends on.
Candidates reachOf(const Finding& pattern, const Candidates& foundOn) {
    Candidates reach{};
    const DigitMask digit = DigitSet::bit(pattern.digit);
    const auto wholeCells = [&] {
        for (const int cell : pattern.cells)
            reach[cell] = kAllDigits;
    };
    switch (pattern.level) {
        case kBoxLineReduction:  // the digit's places in the unit it is read from
            addDigitsInUnit(reach, pattern.units[0], digit);
            break;
        case kNakedPair:
        case kNakedTriple:
        case kXYWing:
        case kXYZWing:
        case kXYChain:  // cells of few candidates: which they hold
            wholeCells();
            break;
        case kHiddenPair:
        case kHiddenTriple:  // the digits' places in the unit
            addDigitsInUnit(reach, pattern.units[0], pattern.digits);
            break;
        case kXWing:
        case kSwordfish:  // the digit's places in the base lines, the first half of the units
            for (std::size_t i = 0; i < pattern.units.size() / 2; ++i)
                addDigitsInUnit(reach, pattern.units[i], digit);
            break;
        case kSkyscraper:
        case kTwoStringKite:  // the two lines that hold the digit twice
            addDigitsInUnit(reach, pattern.units[0], digit);
            addDigitsInUnit(reach, pattern.units[1], digit);
            break;
        case kWWing:  // the two cells and the bridge's unit
            reach[pattern.cells[0]] = reach[pattern.cells[1]] = kAllDigits;
            addDigitsInUnit(reach, pattern.units[0], static_cast<DigitMask>(pattern.digits & ~digit));
            break;
        case kSimpleColouring:
        case kXChain:  // the units of the strong links
            for (const PatternLink& link : pattern.links)
                if (link.strong) addStrongLink(reach, link, foundOn);
            break;
        default:  // any candidate of the units its cells and its own units lie in
            for (const int cell : pattern.cells)
                for (const int unit : kCellUnits[cell])
                    addDigitsInUnit(reach, unit, kAllDigits);
            for (const int unit : pattern.units)
                if (unit < kUnits) addDigitsInUnit(reach, unit, kAllDigits);
    }
    return reach;
}

struct Applied {
    Finding pattern;
    Candidates support;
    Candidates foundOn;
};

// Walks the trail back from what the cell needs gone: a pattern stays when it takes away something
// still needed, and then its own support is needed too.
struct Kept {
    std::vector<std::size_t> steps;  // in trail order
    std::vector<std::vector<Removal>> named;
    std::size_t removals = 0;
};
Kept keepNeeded(const std::vector<Applied>& trail, Candidates need) {
    Kept kept;
    for (std::size_t i = trail.size(); i-- > 0;) {
        std::vector<Removal> named;
        for (const Removal& removal : trail[i].pattern.removals)
            if (const auto hit = static_cast<DigitMask>(need[removal.cell] & removal.digits); hit != 0)
                named.push_back({removal.cell, hit});
        if (named.empty()) continue;
        for (const Removal& removal : trail[i].pattern.removals)
            need[removal.cell] &= static_cast<DigitMask>(~removal.digits);
        for (int cell = 0; cell < kCells; ++cell)
            need[cell] |= trail[i].support[cell];
        kept.removals += named.size();
        kept.steps.insert(kept.steps.begin(), i);
        kept.named.insert(kept.named.begin(), std::move(named));
    }
    return kept;
}

// What must be gone from the board for `cell` to be a single: the cell's other candidates, or the
// digit's other places in `unit`.
Candidates neededGone(const LogicGrid& board, int cell, int digit, int unit) {
    Candidates need{};
    if (unit == kCellUnit) {
        need[cell] = static_cast<DigitMask>(board.candidates[cell] & ~DigitSet::bit(digit));
        return need;
    }
    for (const int other : kUnitCells[unit])
        if (other != cell)
            need[other] = static_cast<DigitMask>(board.candidates[other] & DigitSet::bit(digit));
    return need;
}

// The shortest argument the trail holds for a cell placeable on `grid`, the grid the trail led to:
// the fewest patterns, then the fewest removals named; then the first cell in reading order, box
// before row before column before the cell alone.
struct Choice {
    std::tuple<std::size_t, std::size_t, int, int> rank{~std::size_t{0}, 0, 0, 0};
    Kept kept;
    int cell = -1, digit = 0, unit = kCellUnit;
};
Choice shortestArgument(const LogicGrid& board, const LogicGrid& grid, const std::vector<Applied>& trail,
                        const Placements& placements) {
    Choice best;
    for (int cell = 0; cell < kCells; ++cell) {
        if (placements[cell].level == 0) continue;
        const int digit = placements[cell].digit;
        const DigitMask bit = DigitSet::bit(digit);
        std::array<int, 4> ways{-1, -1, -1, -1};
        for (std::size_t k = 0; k < 3; ++k) {
            const int unit = kCellUnits[cell][k];
            int places = 0;
            for (const int other : kUnitCells[unit])
                places += (grid.candidates[other] & bit) != 0;
            if (places == 1) ways[k] = unit;
        }
        if (grid.candidates[cell] == bit) ways[3] = kCellUnit;
        for (const int unit : ways) {
            if (unit < 0) continue;
            Kept kept = keepNeeded(trail, neededGone(board, cell, digit, unit));
            const std::tuple<std::size_t, std::size_t, int, int> rank{kept.steps.size(), kept.removals, cell,
                                                                      unit};
            if (rank >= best.rank) continue;
            best = {rank, std::move(kept), cell, digit, unit};
        }
    }
    return best;
}

// Removes the pattern's candidates from the grid; false when it held none of them.
bool apply(LogicGrid& grid, const Finding& pattern) {
    const Candidates before = grid.candidates;
    for (const Removal& removal : pattern.removals)
        grid.candidates[removal.cell] &= static_cast<DigitMask>(~removal.digits);
    return grid.candidates != before;
}

// Patterns of the new level tried one by one for those that make a cell placeable alone.
constexpr std::size_t kPatternsTried = 48;

// At the fixpoint of the levels below `level`: the pattern of the level after which a cell is
// placeable with the shortest argument, applied to the grid and noted; false when none alone is.
bool applyBestFreeing(const LogicGrid& board, LogicGrid& grid, int level, std::vector<Applied>& trail,
                      Choice& choice, ReductionMemo& memo) {
    std::vector<Finding> patterns;
    findPatterns(
        grid, level,
        [&](const Finding& pattern) {
            patterns.push_back(pattern);
            return patterns.size() >= kPatternsTried;
        },
        memo);
    bool found = false;
    Applied best;
    for (const Finding& pattern : patterns) {
        LogicGrid trial = grid;
        Placements placements;
        if (!apply(trial, pattern) || findPlacements(trial, placements) == 0) continue;
        trail.push_back({pattern, supportOf(pattern, board, grid.candidates), grid.candidates});
        Choice option = shortestArgument(board, trial, trail, placements);
        if (option.rank < choice.rank) {
            choice = std::move(option);
            best = trail.back();
            found = true;
        }
        trail.pop_back();
    }
    if (!found) return false;
    apply(grid, best.pattern);
    trail.push_back(std::move(best));
    return true;
}

// Applies the removing techniques easiest first, as the reduction does, until a cell is placeable,
// and notes each pattern with what it relied on. At each new level a pattern that frees a cell alone
// comes first; where none does, the level's patterns and the easier ones go on in turn, pattern by
// pattern, until one does. Returns the level reached, kGuessing when none places anything.
int reduceNoting(const LogicGrid& board, const std::function<bool()>& oneSolution,
                 std::vector<Applied>& trail, Choice& choice) {
    LogicGrid grid = board;
    Placements placements;
    bool rectangles = false;  // whether unique rectangles take part
    // The grid only loses candidates, so a search skips what found nothing on the same candidates.
    ReductionMemo memo;
    for (int level = kBoxLineReduction; level <= kLastRemovingLevel; ++level) {
        if (level == kUniqueRectangle && !(rectangles = oneSolution())) continue;
        if (applyBestFreeing(board, grid, level, trail, choice, memo)) return level;
        // The grid stands at the fixpoint of the levels below: only the new level can start a change.
        for (int technique = level; technique <= level;) {
            if (technique == kUniqueRectangle && !rectangles) {
                ++technique;
                continue;
            }
            // One pattern a search: each stands on the grid exactly as the search read it, so the
            // argument can name it on the board as it is by then.
            bool removed = false, placeable = false;
            findPatterns(
                grid, technique,
                [&](const Finding& pattern) {
                    const Candidates before = grid.candidates;
                    if (!apply(grid, pattern)) return false;
                    trail.push_back({pattern, supportOf(pattern, board, before), before});
                    removed = true;
                    placeable = findPlacements(grid, placements) != 0;
                    return true;
                },
                memo);
            if (placeable) {
                choice = shortestArgument(board, grid, trail, placements);
                return level;
            }
            technique = removed ? kBoxLineReduction : technique + 1;
        }
    }
    return kGuessing;
}

}  // namespace

std::array<DigitMask, kCells> supportOf(const Finding& pattern, const LogicGrid& board,
                                        const std::array<DigitMask, kCells>& foundOn) {
    Candidates support = reachOf(pattern, foundOn);
    for (int cell = 0; cell < kCells; ++cell)
        support[cell] &= static_cast<DigitMask>(board.candidates[cell] & ~foundOn[cell]);
    return support;
}

Argument buildArgument(const LogicGrid& board, const std::function<bool()>& oneSolution) {
    Argument argument;
    std::vector<Applied> trail;
    Choice choice;
    argument.level = reduceNoting(board, oneSolution, trail, choice);
    if (argument.level == kGuessing) return argument;
    argument.cell = choice.cell;
    argument.digit = choice.digit;
    argument.unit = choice.unit;
    int hardest = 0;
    for (std::size_t i = 0; i < choice.kept.steps.size(); ++i) {
        const Applied& applied = trail[choice.kept.steps[i]];
        const Finding& pattern = applied.pattern;
        if (pattern.level >= hardest) argument.main = i;
        hardest = std::max(hardest, pattern.level);
        argument.steps.push_back({pattern, std::move(choice.kept.named[i]), applied.foundOn});
    }
    ArgumentStep& main = argument.steps[argument.main];
    main.named = main.pattern.removals;
    return argument;
}

}  // namespace logic
